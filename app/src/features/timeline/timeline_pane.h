#pragma once

#include "core/editor/editor_state.h"
#include "core/timing/timers.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class MessageBars;
class TimelineActions;
class TimelineWidget;
class WaveformLayer;
class WaveformSource;

// The timeline as the editor screen places it: a toolbar (playhead time,
// actions, multiple selection, add, delete) above the timeline, wired to the
// editor's commands.
class TimelinePane : public QWidget
{
    Q_OBJECT
public:
    // `showStyle` is empty where the style editor is already on screen: no style button.
    // Without a `waveform` the timeline draws none and offers no toggle.
    TimelinePane(EditorController &editor,
                 MessageBars &messages,
                 CurrentLocalizations &l10n,
                 std::function<void()> showStyle,
                 QWidget *parent = nullptr,
                 WaveformSource *waveform = nullptr);
    ~TimelinePane() override;

    // Follows the editor's playhead, many times a second during playback.
    void setPlayhead(Microseconds playhead);

    [[nodiscard]] TimelineWidget *timeline() const { return m_timeline; }
    // The zoom the pane's actions start from: the editor's, but never below the fit.
    [[nodiscard]] double fitZoom() const;
    [[nodiscard]] double effectiveZoom() const;

signals:
    // A double tap on a block or the edit action: open the line's edit dialog.
    void editRequested(const QString &id);

private:
    void onEditorChanged(EditorChanges what);
    void wireTimeline();
    void refreshTimeLabel();
    void addWaveform();
    void refreshWaveform();

    EditorController &m_editor;
    MessageBars &m_messages;
    CurrentLocalizations &m_l10n;
    QtTimers m_timers;
    TimelineWidget *m_timeline = nullptr;
    TimelineActions *m_actions = nullptr;
    QLabel *m_timeLabel = nullptr;
    QToolButton *m_multiSelect = nullptr;
    QToolButton *m_delete = nullptr;
    WaveformSource *m_waveform = nullptr;
    WaveformLayer *m_waveformLayer = nullptr; // owned by the timeline

    Microseconds m_playhead{-1};
    Microseconds m_length{0}; // of the document and video, kept for the ticks
};

} // namespace kolvane
