// Audio waveform: peaks of a long 48 kHz stereo AAC track against
// `ffmpeg -i FILE -map 0:a:0 -f null -` on the same file (the ratio is
// measured in the same run), the memory of every level, the time to read the
// cached peaks, and what drawing the waveform adds to a timeline repaint at
// the fit zoom of a 2-hour project.
//
// The track is made once with ffmpeg (pink noise gated into bursts, so it
// looks like speech) and kept in the temp folder for later runs. Its length
// is KOLVANE_BENCH_AUDIO_MINUTES (120 by default); shorter runs scale the
// memory to two hours.

#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/media/audio_peak_decoder.h"
#include "core/media/peak_cache.h"
#include "core/storage/preferences.h"
#include "core/timing/timers.h"
#include "features/timeline/timeline_widget.h"
#include "features/timeline/waveform_layer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kolvane;
using namespace std::chrono_literals;

namespace {

constexpr QSize kSize(900, 260);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool runFfmpeg(const QStringList &arguments, double *seconds = nullptr)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-hide_banner", "-loglevel", "error", "-nostats"} + arguments);
    const bool ok = process.waitForFinished(-1) && process.exitCode() == 0;
    if (seconds)
        *seconds = double(timer.nsecsElapsed()) / 1e9;
    return ok;
}

QString longTrack(int minutes)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("kolvane-bench"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("speech-%1min.m4a").arg(minutes));
    if (QFileInfo::exists(path))
        return path;
    std::printf("making a %d-minute 48 kHz stereo AAC track (once)...\n", minutes);
    std::fflush(stdout);
    const QString partial = path + QStringLiteral(".part.m4a");
    // Noise in bursts of about a word, with pauses between sentences.
    const bool ok = runFfmpeg(
        {"-y",
         "-f",
         "lavfi",
         "-i",
         QStringLiteral("anoisesrc=c=pink:r=48000:a=0.4:d=%1,"
                        "volume='if(lt(mod(t,0.7),0.45)*lt(mod(t,6),4.5),1,0.02)':eval=frame,"
                        "aformat=channel_layouts=stereo")
             .arg(minutes * 60),
         "-c:a",
         "aac",
         "-b:a",
         "128k",
         partial});
    if (!ok || !QFile::rename(partial, path))
        return {};
    return path;
}

std::vector<double> paintTimes(TimelineWidget &w, QImage &image, Microseconds from, int frames)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        w.setPlayhead(from + Microseconds(i * 16'667));
        w.render(&image);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}

AssEventList makeLines(Microseconds span, int count)
{
    AssEventList lines;
    const qint64 step = span.count() / 1000 / count;
    for (int i = 0; i < count; ++i) {
        AssEventFields f;
        f.id = QStringLiteral("line-%1").arg(i);
        f.start = AssTime(i * step);
        f.end = f.start + AssTime(step * 2);
        f.text = QStringLiteral("Subtitle %1").arg(i);
        lines.append(AssEvent(std::move(f)));
    }
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int minutes = qEnvironmentVariableIntValue("KOLVANE_BENCH_AUDIO_MINUTES") > 0
                            ? qEnvironmentVariableIntValue("KOLVANE_BENCH_AUDIO_MINUTES")
                            : 120;
    const QString track = longTrack(minutes);
    if (track.isEmpty()) {
        std::fprintf(stderr, "could not make the track with ffmpeg\n");
        return 1;
    }

    // Decoding: the reference first, then ours, best of two each.
    double reference = 1e9;
    double ours = 1e9;
    DecodedPeaks decoded;
    for (int round = 0; round < 2; ++round) {
        double seconds = 0;
        if (!runFfmpeg({"-i", track, "-map", "0:a:0", "-f", "null", "-"}, &seconds))
            return 1;
        reference = std::min(reference, seconds);
        QElapsedTimer timer;
        timer.start();
        decoded = decodeAudioPeaks(track, 0);
        ours = std::min(ours, double(timer.nsecsElapsed()) / 1e9);
    }
    if (decoded.status != DecodedPeaks::Status::ok)
        return 1;
    std::printf("%d min of 48 kHz stereo AAC: ffmpeg -f null %.2f s, peaks %.2f s, ratio %.2f "
                "(goal <= 1.2)\n",
                minutes,
                reference,
                ours,
                ours / reference);

    const auto peaks = std::make_shared<const AudioPeaks>(decoded.peaks);
    const double mib = double(peaks->memoryBytes()) / (1024.0 * 1024.0);
    std::printf(
        "memory of all levels: %.2f MiB for %d min, %.2f MiB scaled to 2 h (goal < 10 MB)\n",
        mib,
        minutes,
        mib * 120.0 / minutes);

    // The cache: written once, then read (with the coarser levels built) again and again.
    const QTemporaryDir dir;
    const PeakCache cache(dir.filePath(QStringLiteral("cache")));
    const PeakCacheKey key = *PeakCacheKey::of(track, 0);
    cache.write(key, decoded.peaks);
    std::vector<double> reads;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer timer;
        timer.start();
        const AudioPeaks read(cache.read(key).value_or(std::vector<PeakPair>{}));
        reads.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (read.isEmpty())
            return 1;
    }
    std::printf("reading the cached peaks (%lld KiB) and building the levels: median %.2f ms "
                "(goal < 50 ms)\n",
                QFileInfo(cache.fileFor(key)).size() / 1024,
                median(reads));

    // Painting at the fit zoom of a 2-hour project, with and without the waveform.
    ManualTimers timers;
    auto preferences = Preferences::openFile(dir.filePath(QStringLiteral("settings.ini")));
    LocaleController locale(*preferences);
    CurrentLocalizations l10n(locale, [] { return QStringList{QStringLiteral("en-US")}; });
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    const auto measure = [&](bool withWaveform) {
        TimelineWidget w(timers, l10n);
        w.resize(kSize);
        w.show();
        if (withWaveform) {
            auto layer = std::make_unique<WaveformLayer>();
            layer->setPeaks(peaks, std::nullopt);
            w.addLayer(TimelineLayerList::audio, WaveformLayer::kDependsOn, std::move(layer));
        }
        w.setEvents(makeLines(2h, 2000));
        w.setLength(2h + 5s);
        w.setPxPerSecond(0.01); // the fit zoom
        w.render(&image);
        std::vector<double> ms = paintTimes(w, image, 30min, 600);
        // A bucket change or new peaks draw the layers again; that is the worst frame.
        QElapsedTimer timer;
        timer.start();
        w.invalidate(TimelineInput::audio | TimelineInput::strip);
        w.render(&image);
        return std::pair{median(ms), double(timer.nsecsElapsed()) / 1e6};
    };
    const auto [without, withoutRebuild] = measure(false);
    const auto [with, withRebuild] = measure(true);
    std::printf("timeline repaint at the fit zoom of 2 h: median %.3f ms without the waveform, "
                "%.3f ms with it: adds %.3f ms (goal < 1 ms); redrawing the layers %.2f -> %.2f "
                "ms\n",
                without,
                with,
                with - without,
                withoutRebuild,
                withRebuild);
    return 0;
}
