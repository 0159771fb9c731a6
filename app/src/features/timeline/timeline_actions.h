#pragma once

#include "core/ass/ass_model.h"
#include "core/media/media_probe.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;

// The pane's action row: timing actions for the selection (split, style,
// edit, duplicate, the selection chip, set start or end, nudges) or, with
// nothing selected, the zoom actions.
class TimelineActions : public QWidget
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> showStyle; // empty: no style button
        std::function<void(const QString &id)> edit;
        std::function<void()> zoomOut;
        std::function<void()> zoomIn;
        std::function<void()> fit;
        std::function<void(bool shown)> showWaveform; // empty: no waveform controls
        std::function<void(int ordinal)> chooseAudioStream;
    };

    TimelineActions(EditorController &editor,
                    Actions actions,
                    const CurrentLocalizations &l10n,
                    QWidget *parent = nullptr);

    // The selection as the editor has it; `single` when exactly one line is selected.
    void setSelection(int count, std::optional<AssEvent> single);
    // Split needs a valid split point at the playhead, so it follows every change.
    void setPlayhead(std::chrono::microseconds playhead);
    void setWaveformShown(bool shown);
    // The chooser is there only when the video has several audio streams.
    void setAudioStreams(const QList<AudioStreamInfo> &streams, int chosen);

private:
    [[nodiscard]] QToolButton *
    iconButton(const char *objectName, const QString &icon, const char *tooltipKey);
    [[nodiscard]] QToolButton *
    nudgeButton(const char *objectName, const QString &icon, const char *tooltipKey);
    void buildSelectionSet();
    void buildZoomSet();
    void buildAudioSet();
    void retranslateStreams();
    void refreshSplit();
    void retranslate();

    EditorController &m_editor;
    Actions m_actions;
    const CurrentLocalizations &m_l10n;
    int m_count = 0;
    std::optional<AssEvent> m_single;
    std::chrono::microseconds m_playhead{0};

    QWidget *m_selectionSet = nullptr;
    QWidget *m_zoomSet = nullptr;
    QToolButton *m_split = nullptr;
    QToolButton *m_edit = nullptr;
    QWidget *m_chip = nullptr;
    QLabel *m_chipLabel = nullptr;
    QToolButton *m_setStart = nullptr;
    QToolButton *m_setEnd = nullptr;
    QToolButton *m_fit = nullptr;
    QToolButton *m_waveform = nullptr;
    QComboBox *m_audioStream = nullptr;
    QList<AudioStreamInfo> m_streams;
};

} // namespace kolvane
