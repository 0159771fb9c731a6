#include "snapshot_command.h"

#include "document_input.h"
#include "font_folder_option.h"
#include "render_command.h"

#include "core/formats/ass/ass_generator.h"
#include "core/preview/layer_sizes.h"
#include "core/preview/mpv_player.h"
#include "renderer/subtitle_engine.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <clocale>
#include <optional>

namespace kolvane::cli {
namespace {

constexpr int waitMs = 30000;

struct SnapshotOptions
{
    QString videoPath;
    QString documentPath;
    std::optional<qint64> timeMs;
    QString outputPath = QStringLiteral("frame.png");
    std::optional<QString> fontsDir;
};

std::optional<QString> parseOptions(const QStringList &args, SnapshotOptions &options)
{
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--time") || arg == QLatin1String("-o")
            || arg == QLatin1String("--fonts")) {
            if (i + 1 >= args.size())
                return arg + QStringLiteral(" needs a value");
            const QString value = args[++i];
            if (arg == QLatin1String("-o"))
                options.outputPath = value;
            else if (arg == QLatin1String("--fonts"))
                options.fontsDir = value;
            else if (!(options.timeMs = parseTime(value)))
                return QStringLiteral("bad time \"%1\" (seconds like 2.5, or 0:00:02.50)")
                    .arg(value);
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return QStringLiteral("unknown option ") + arg;
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() != 2 || !options.timeMs)
        return QStringLiteral("usage: kolvane-cli ") + QLatin1String(snapshotCommand.usage);
    options.videoPath = positional[0];
    options.documentPath = positional[1];
    return std::nullopt;
}

// Runs the event loop until `done` holds or the wait is over.
bool waitUntil(const std::function<bool()> &done, int ms = waitMs)
{
    QDeadlineTimer deadline(ms);
    QEventLoop loop;
    while (!done() && !deadline.hasExpired())
        loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// The video frame at `timeMs`, decoded and converted by the preview's player.
std::optional<QImage> videoFrame(const QString &path, qint64 timeMs, QString *error)
{
    const std::chrono::microseconds target = std::chrono::milliseconds(timeMs);
    // Opened at the time rather than sought there: a seek lets the picture
    // from before it arrive late, after the position already says the time.
    MpvPlayer player({.audio = false, .start = target});
    bool failed = false;
    QObject::connect(&player, &MpvPlayer::failed, [&](const QString &e) {
        *error = e;
        failed = true;
    });
    // libmpv queues one picture at a time and waits for it to be drawn, so
    // every picture is drawn as it comes; the last one once they stop is kept.
    VideoFrame frame;
    int frames = 0;
    bool fresh = false; // a picture came before the size was known
    const auto draw = [&] {
        if (!player.isInitialised())
            return;
        frame = player.renderFrame(player.videoSize());
        fresh = false;
        ++frames;
    };
    QObject::connect(&player, &MpvPlayer::frameReady, [&] {
        if (player.takeNewFrame()) {
            fresh = true;
            draw();
        }
    });
    player.open(path);
    if (!waitUntil([&] { return failed || player.isInitialised(); }) || failed) {
        if (!failed)
            *error = QStringLiteral("the video did not open in time");
        return std::nullopt;
    }
    if (fresh)
        draw();
    waitUntil([&] { return frames > 0; });
    for (int seen = -1; seen != frames;) {
        seen = frames;
        waitUntil([&] { return frames != seen; }, 300);
    }
    // Between two pictures libmpv shows the later one, as the preview does;
    // at the end, the last one. Further off, the time lies past the end.
    const auto position = player.position();
    const auto shown = player.frameDuration().value_or(std::chrono::milliseconds(1));
    if (!position || std::chrono::abs(*position - target) >= shown + std::chrono::milliseconds(1)) {
        *error = QStringLiteral("the video could not be sought to the time");
        return std::nullopt;
    }
    if (frame.bytes.isEmpty()) {
        *error = QStringLiteral("no picture at that time");
        return std::nullopt;
    }
    return QImage(reinterpret_cast<const uchar *>(frame.bytes.constData()),
                  frame.size.width(),
                  frame.size.height(),
                  frame.stride,
                  QImage::Format_RGBX8888)
        .convertToFormat(QImage::Format_RGB32);
}

// The subtitle frame the preview's engine renders with `sizes`.
std::optional<SubtitleFrame> subtitleFrame(const QString &conf,
                                           const AssDocument &document,
                                           const LayerSizes &sizes,
                                           qint64 timeMs)
{
    SubtitleEngine engine;
    std::optional<SubtitleFrame> result;
    engine.setFrameListener([&](const SubtitleFrame &frame) { result = frame; });
    engine.setConf(conf, 1);
    engine.setDocument(AssGenerator::generate(document));
    engine.setSizes(sizes.frameWidth, sizes.frameHeight, sizes.storageWidth, sizes.storageHeight);
    engine.requestRender(timeMs);
    if (!waitUntil([&] { return result || engine.status() == EngineStatus::failed; }) || !result)
        return std::nullopt;
    return result;
}

} // namespace

int runSnapshot(const QStringList &args, QTextStream &, QTextStream &err)
{
    // libmpv refuses to start under a locale with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    SnapshotOptions options;
    if (const std::optional<QString> problem = parseOptions(args, options)) {
        err << "kolvane-cli snapshot: " << *problem << '\n';
        return exitUsage;
    }
    const std::optional<AssDocument> document
        = readDocument(snapshotCommand.name, options.documentPath, err);
    if (!document)
        return exitFailure;
    if (!QFileInfo(options.videoPath).isFile()) {
        err << "kolvane-cli snapshot: cannot read " << options.videoPath << '\n';
        return exitFailure;
    }
    QString error;
    std::optional<QImage> picture = videoFrame(options.videoPath, *options.timeMs, &error);
    if (!picture) {
        err << "kolvane-cli snapshot: " << options.videoPath << ": " << error << '\n';
        return exitFailure;
    }
    QTemporaryDir scratch;
    const std::optional<QString> conf
        = fontConfFor(options.fontsDir, document->info().language, scratch, &error);
    if (!conf) {
        err << "kolvane-cli snapshot: cannot write the font configuration: " << error << '\n';
        return exitFailure;
    }
    // As the preview sizes its layer over a video shown at its own size: the
    // frame is the picture, the storage the video's.
    const LayerSizes sizes = layerSizes(picture->size(), 1.0, picture->size());
    const std::optional<SubtitleFrame> subtitles
        = subtitleFrame(*conf, *document, sizes, *options.timeMs);
    if (!subtitles) {
        err << "kolvane-cli snapshot: " << options.documentPath
            << ": the subtitles could not be rendered\n";
        return exitFailure;
    }
    if (subtitles->result == KvlResult::changed) {
        QPainter painter(&*picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            paintedRect(QRectF(subtitles->x, subtitles->y, subtitles->width, subtitles->height),
                        QSize(sizes.frameWidth, sizes.frameHeight),
                        QRectF(QPointF(0, 0), picture->size())),
            subtitles->toImage());
    }
    QSaveFile output(options.outputPath);
    if (!output.open(QIODevice::WriteOnly) || !picture->save(&output, "PNG") || !output.commit()) {
        err << "kolvane-cli snapshot: cannot write " << options.outputPath << ": "
            << output.errorString() << '\n';
        return exitFailure;
    }
    return 0;
}

} // namespace kolvane::cli
