#pragma once

#include <QWidget>

#include <chrono>

class QLabel;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class PreviewPane;

// The preview page of the narrow layout: the pane, and under it the playhead,
// the number of lines on screen and an "add" button.
class PreviewTab : public QWidget
{
    Q_OBJECT
public:
    PreviewTab(EditorController &editor,
               PreviewPane *pane,
               CurrentLocalizations &l10n,
               QWidget *parent = nullptr);

    void setPlayhead(std::chrono::microseconds playhead);

    [[nodiscard]] QLabel *timeStat() const { return m_time; }
    [[nodiscard]] QLabel *activeStat() const { return m_active; }

private:
    void refresh();

    EditorController &m_editor;
    CurrentLocalizations &m_l10n;
    PreviewPane *m_pane;
    std::chrono::microseconds m_playhead{0};
    QLabel *m_time;
    QLabel *m_active;
    QToolButton *m_add;
};

} // namespace kolvane
