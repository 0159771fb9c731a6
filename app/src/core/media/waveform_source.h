#pragma once

#include "core/background/background_pool.h"
#include "core/background/cancel_token.h"
#include "core/media/waveform_job.h"

#include <QObject>

#include <memory>
#include <optional>

namespace kolvane {

class EditorController;
class Preferences;

// The waveform of the editor's video, for every timeline that draws it.
// Follows the video: a new one cancels the job of the old. The peaks are
// computed on the `audio-peaks` pool (or read from the cache); while they
// are, the part done so far is published with the progress. The audio
// stream chosen for a video is remembered in the preferences.
class WaveformSource : public QObject
{
    Q_OBJECT
public:
    WaveformSource(EditorController &editor,
                   Preferences *preferences,
                   QString cacheFolder,
                   QObject *parent = nullptr);
    ~WaveformSource() override;

    // Whether the timelines show the waveform, remembered as a preference.
    // Nothing is computed while they do not.
    void setShown(bool shown);
    [[nodiscard]] bool shown() const { return m_shown; }
    static constexpr const char *kShownKey = "timelineWaveform";

    [[nodiscard]] std::shared_ptr<const AudioPeaks> peaks() const { return m_peaks; }
    // The fraction done while computing; nothing otherwise.
    [[nodiscard]] std::optional<double> progress() const { return m_progress; }
    [[nodiscard]] const QList<AudioStreamInfo> &streams() const { return m_streams; }
    [[nodiscard]] int audioStream() const { return m_audioOrdinal; }
    void chooseAudioStream(int ordinal);
    [[nodiscard]] bool lastFromCache() const { return m_fromCache; }

    // Blocks until the running job has ended and hands over its result (tests).
    void waitForJob();

signals:
    // The peaks, the progress or the streams changed.
    void changed();

private:
    void followVideo();
    void start();
    void finished(WaveformResult result);
    [[nodiscard]] QString streamPreferenceKey() const;

    EditorController &m_editor;
    Preferences *m_preferences;
    QString m_cacheFolder;
    bool m_shown = true;
    QString m_path;
    QString m_computedPath; // the video the peaks, streams or job belong to
    int m_audioOrdinal = 0;
    QList<AudioStreamInfo> m_streams;
    std::shared_ptr<const AudioPeaks> m_peaks;
    std::optional<double> m_progress;
    bool m_fromCache = false;
    QString m_noAudioSaid; // the video whose missing audio the status told
    Generation m_jobs;
    // Last: the destructor waits for a running job, whose answer is dropped.
    BackgroundPool m_pool{QStringLiteral("audio-peaks")};
};

} // namespace kolvane
