#pragma once

#include "common/layout/editor_layout.h"

#include <QWidget>

class QStackedLayout;

namespace kolvane {

class CurrentLocalizations;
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
    EditorBody(const EditorPanes &panes,
               const CurrentLocalizations &l10n,
               QWidget *parent = nullptr);

    void apply(const EditorLayout &layout, EditorTab currentTab);

    [[nodiscard]] const EditorPanes &panes() const { return m_panes; }
    [[nodiscard]] bool showsWide() const;
    [[nodiscard]] TabSwitcher *rail() const { return m_rail; }
    [[nodiscard]] TabSwitcher *bottomBar() const { return m_bottomBar; }
    // The narrow layout's page on top; meaningless while wide.
    [[nodiscard]] EditorTab shownPage() const;

signals:
    void tabChosen(EditorTab tab);

private:
    QWidget *buildWide();
    QWidget *buildNarrow(const CurrentLocalizations &l10n);
    void applyWide();
    void applyNarrow(const EditorLayout &layout, EditorTab currentTab);

    EditorPanes m_panes;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_wide = nullptr;
    QWidget *m_narrow = nullptr;

    // Places in the wide layout.
    PreviewColumn *m_wideLeft = nullptr;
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
