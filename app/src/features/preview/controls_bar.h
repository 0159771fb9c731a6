#pragma once

#include <QWidget>

#include <chrono>

class QLabel;
class QSlider;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;

// The transport under the preview: play/pause, one second back and forward,
// a slider over the whole project (the video, when there is one; a click on
// its groove jumps there) and the playhead's time. Follows the
// editor's playhead itself.
class ControlsBar : public QWidget
{
    Q_OBJECT
public:
    // Short projects still get this much slider.
    static constexpr std::chrono::milliseconds kMinimumRange{120'000};

    ControlsBar(EditorController &editor, CurrentLocalizations &l10n, QWidget *parent = nullptr);

    void setPlayhead(std::chrono::microseconds playhead);

    [[nodiscard]] QSlider *slider() const { return m_slider; }
    [[nodiscard]] QToolButton *playButton() const { return m_play; }
    [[nodiscard]] QToolButton *backButton() const { return m_back; }
    [[nodiscard]] QToolButton *forwardButton() const { return m_forward; }
    [[nodiscard]] QLabel *timeLabel() const { return m_time; }

private:
    void followLength();
    void followPlaying();
    void retranslate();
    void showPlayhead();

    EditorController &m_editor;
    CurrentLocalizations &m_l10n;
    std::chrono::microseconds m_playhead{0};
    QToolButton *m_play;
    QToolButton *m_back;
    QToolButton *m_forward;
    QSlider *m_slider;
    QLabel *m_time;
};

} // namespace kolvane
