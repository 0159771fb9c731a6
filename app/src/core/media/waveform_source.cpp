/*
 * Keeps the waveform of the editor's current video up to date for the timelines. followVideo
 * reacts to a new video by cancelling the running job, clearing all published state and reading
 * back the remembered stream; start then runs computeWaveform on the pool. Progress and the final
 * result come back as queued calls on this object's thread, where they replace the peaks and emit
 * changed. m_computedPath records the video the last start was for, so showing the waveform again
 * restarts only when the video changed while it was hidden.
 */
#include "core/media/waveform_source.h"

#include "core/editor/editor_controller.h"
#include "core/storage/preferences.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPointer>

namespace kolvane {

WaveformSource::WaveformSource(EditorController &editor,
                               Preferences *preferences,
                               QString cacheFolder,
                               QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_preferences(preferences)
    , m_cacheFolder(std::move(cacheFolder))
{
    // Without preferences or a stored value the waveform is shown.
    if (m_preferences)
        m_shown = m_preferences->boolean(QString::fromLatin1(kShownKey)).value_or(true);
    connect(&m_editor, &EditorController::changed, this, [this](EditorChanges what) {
        if (what & EditorChange::video)
            followVideo();
    });
    // Picks up the video already open when the source is built.
    followVideo();
}

WaveformSource::~WaveformSource()
{
    // Marks any running job's answers as stale before the pool member, destroyed after this body,
    // waits for the job.
    m_jobs.cancel();
}

void WaveformSource::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (m_preferences)
        m_preferences->setBoolean(QString::fromLatin1(kShownKey), shown);
    // Hiding never cancels a job; showing again starts one only when the last start was for
    // another path.
    if (m_shown && m_computedPath != m_path)
        start();
    emit changed();
}

void WaveformSource::followVideo()
{
    const QString path = m_editor.state().videoPath.value_or(QString());
    // A video change that keeps the same path keeps the peaks and the running job.
    if (path == m_path)
        return;
    m_path = path;
    // Cancelling before clearing means progress still posted by the old job fails its token check
    // and cannot refill m_peaks.
    m_jobs.cancel();
    m_computedPath.clear();
    m_peaks.reset();
    m_streams.clear();
    m_progress.reset();
    m_audioOrdinal = 0;
    if (m_preferences && !m_path.isEmpty())
        m_audioOrdinal = m_preferences->text(streamPreferenceKey()).value_or(QString()).toInt();
    if (m_shown)
        start();
    emit changed();
}

void WaveformSource::chooseAudioStream(int ordinal)
{
    // m_streams is empty until a job finishes, so before then every choice is rejected.
    if (ordinal == m_audioOrdinal || ordinal < 0 || ordinal >= m_streams.size())
        return;
    m_audioOrdinal = ordinal;
    if (m_preferences)
        m_preferences->setText(streamPreferenceKey(), QString::number(ordinal));
    // Dropping the peaks keeps the previous stream's waveform from showing while the new one is
    // computed.
    m_peaks.reset();
    start();
    emit changed();
}

QString WaveformSource::streamPreferenceKey() const
{
    // The first 16 hex digits of the SHA-1 of the UTF-8 path give a fixed-length key for any path
    // length.
    const QByteArray hash
        = QCryptographicHash::hash(m_path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("waveformAudioStream/") + QString::fromLatin1(hash);
}

void WaveformSource::start()
{
    // Recorded even for an empty path, so setShown does not start again when there is no video.
    m_computedPath = m_path;
    if (m_path.isEmpty())
        return;
    const CancelToken token = m_jobs.next();
    // Setting 0 both publishes that a job is running and lets progress through the check below;
    // finished resets it, so progress handled after the result is dropped.
    m_progress = 0.0;
    const WaveformRequest request{m_path, m_audioOrdinal, m_cacheFolder};
    // Progress is posted to this object, which outlives the job: the pool,
    // its last member, waits for the job before the object goes.
    const auto progress = [this, token](std::shared_ptr<const AudioPeaks> peaks, double fraction) {
        QMetaObject::invokeMethod(
            this,
            [this, token, peaks = std::move(peaks), fraction] {
                // Skips progress from a cancelled job and progress that arrives after finished has
                // cleared m_progress.
                if (token.isCancelled() || !m_progress)
                    return;
                m_peaks = peaks;
                m_progress = fraction;
                emit changed();
            },
            Qt::QueuedConnection);
    };
    m_pool.run([request, progress, token] { return computeWaveform(request, progress, token); },
               this,
               [this](WaveformResult result) { finished(std::move(result)); },
               token);
}

void WaveformSource::finished(WaveformResult result)
{
    m_progress.reset();
    m_streams = result.streams;
    // Takes the ordinal computeWaveform actually used after clamping, so audioStream() matches the
    // drawn peaks.
    m_audioOrdinal = result.audioOrdinal;
    m_peaks = result.peaks;
    m_fromCache = result.fromCache;
    // The no-audio status is told once per video; later jobs for the same path stay silent.
    if (result.status == WaveformResult::Status::noAudio && m_noAudioSaid != m_path) {
        m_noAudioSaid = m_path;
        m_editor.setStatus(StatusText::text("waveformNoAudio"));
    }
    emit changed();
}

void WaveformSource::waitForJob()
{
    m_pool.waitForDone();
    // Every posted answer in the order posted: the progress before the result.
    QCoreApplication::sendPostedEvents();
}

} // namespace kolvane
