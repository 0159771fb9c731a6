#pragma once

#include "core/preview/preview_time.h"

#include <QWidget>

#include <chrono>

class QLabel;
class QScrollArea;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;

// What the preview page of the narrow layout shows under the pane (the pane
// itself moves between layouts, so the page holds it): a rounded box with
// the playhead, the number of lines on screen and an "add" button, in one
// row that scrolls sideways when the window is narrower than the row.
// Follows the editor's playhead itself.
class PreviewTab : public QWidget
{
    Q_OBJECT
public:
    PreviewTab(EditorController &editor, CurrentLocalizations &l10n, QWidget *parent = nullptr);

    void setPlayhead(std::chrono::microseconds playhead);

    [[nodiscard]] QLabel *timeStat() const { return m_time; }
    [[nodiscard]] QLabel *activeStat() const { return m_active; }
    [[nodiscard]] QToolButton *addButton() const { return m_add; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void fitHeight();

    EditorController &m_editor;
    CurrentLocalizations &m_l10n;
    std::chrono::microseconds m_playhead{0};
    ActiveLineCounter m_counter;
    QLabel *m_timeIcon;
    QLabel *m_time;
    QLabel *m_activeIcon;
    QLabel *m_active;
    QToolButton *m_add;
    QWidget *m_row;
    QScrollArea *m_scroll;
};

} // namespace kolvane
