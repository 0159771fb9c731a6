#pragma once

#include "common/layout/editor_layout.h"
#include "core/editor_screen/workspace_split.h"

#include <QWidget>

class QSplitter;
class QStackedLayout;

namespace kolvane {

class CurrentLocalizations;
class Preferences;
class PreviewColumn;
class TabSwitcher;

// The panes the body arranges. Each exists once and is moved, never rebuilt,
// when the layout changes, so a loaded video or a scroll position survives.
// The timeline is the exception: the wide layout has its own, without the
// show-style callback that the narrow layouts' timeline has.
struct EditorPanes
{
    QWidget *preview = nullptr;
    QWidget *playbackBar = nullptr;
    QWidget *previewTab = nullptr; // under the preview when the timeline is not
    QWidget *wideTimeline = nullptr;
    QWidget *narrowTimeline = nullptr;
    QWidget *list = nullptr;
    QWidget *styleEditor = nullptr;
    QWidget *statusLine = nullptr;
};

// Everything below the app bar: the three-column landscape layout or the
// tabbed portrait layout with its rail or bottom bar.
class EditorBody : public QWidget
{
    Q_OBJECT
public:
    // The splitters' sizes are read from and kept in `preferences`, if given.
    EditorBody(const EditorPanes &panes,
               const CurrentLocalizations &l10n,
               QWidget *parent = nullptr,
               Preferences *preferences = nullptr);

    void apply(const EditorLayout &layout, EditorTab currentTab);

    [[nodiscard]] const EditorPanes &panes() const { return m_panes; }
    [[nodiscard]] bool showsWide() const;
    [[nodiscard]] TabSwitcher *rail() const { return m_rail; }
    [[nodiscard]] TabSwitcher *bottomBar() const { return m_bottomBar; }
    // The narrow layout's page on top; meaningless while wide.
    [[nodiscard]] EditorTab shownPage() const;
    // The wide layout's splitters: between the columns, and between the
    // preview and the timeline.
    [[nodiscard]] QSplitter *columnsSplitter() const { return m_columns; }
    [[nodiscard]] QSplitter *timelineSplitter() const { return m_wideLeft; }
    [[nodiscard]] const WorkspaceSplit &split() const { return m_split; }

signals:
    void tabChosen(EditorTab tab);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Gives the splitters the remembered sizes for the current size.
    void applySplit();
    void rememberSplit();
    QWidget *buildWide();
    QWidget *buildNarrow(const CurrentLocalizations &l10n);
    void applyWide();
    void applyNarrow(const EditorLayout &layout, EditorTab currentTab);

    EditorPanes m_panes;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_wide = nullptr;
    QWidget *m_narrow = nullptr;

    Preferences *m_preferences = nullptr;
    WorkspaceSplit m_split;

    // Places in the wide layout.
    QSplitter *m_columns = nullptr;
    QSplitter *m_wideLeft = nullptr;
    QWidget *m_widePreview = nullptr;
    QWidget *m_widePreviewPlace = nullptr;
    QWidget *m_wideTimeline = nullptr;
    QWidget *m_widePlayback = nullptr;
    QWidget *m_wideStatus = nullptr;
    QWidget *m_wideList = nullptr;
    QWidget *m_wideStyle = nullptr;

    // Places in the narrow layout.
    TabSwitcher *m_rail = nullptr;
    QWidget *m_railDivider = nullptr;
    TabSwitcher *m_bottomBar = nullptr;
    QStackedLayout *m_pages = nullptr;
    PreviewColumn *m_previewPage = nullptr;
    QWidget *m_timelinePage = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_stylePage = nullptr;
    QWidget *m_narrowStatus = nullptr;
    QWidget *m_narrowPlayback = nullptr;
};

} // namespace kolvane
