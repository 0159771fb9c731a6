#include "burn_command.h"

#include "burn_progress.h"

#include "document_input.h"

#include "core/ass/ass_generator.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"
#include "core/export/hard_burn_plan.h"
#include "core/fonts/font_config.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <optional>

#include <unistd.h>

namespace kolvane::cli {
namespace {

std::atomic<bool> interrupted{false};

extern "C" void onInterrupt(int)
{
    interrupted = true;
}

struct BurnOptions
{
    QString videoPath;
    QString documentPath;
    QString outputPath;
    std::optional<ExportContainer> container;
    ExportPreset preset = ExportPreset::standard;
};

std::optional<QString> parseOptions(const QStringList &args, BurnOptions &options)
{
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("-o") || arg == QLatin1String("--container")
            || arg == QLatin1String("--preset")) {
            if (i + 1 >= args.size())
                return arg + QStringLiteral(" needs a value");
            const QString value = args[++i];
            if (arg == QLatin1String("-o")) {
                options.outputPath = value;
            } else if (arg == QLatin1String("--container")) {
                if (!(options.container = containerNamed(value)))
                    return QStringLiteral("unknown container \"%1\" (mp4, mkv or mov)").arg(value);
            } else if (const std::optional<ExportPreset> preset = presetNamed(value)) {
                options.preset = *preset;
            } else {
                return QStringLiteral("unknown preset \"%1\" (fast, standard or quality)")
                    .arg(value);
            }
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return QStringLiteral("unknown option ") + arg;
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() != 2 || options.outputPath.isEmpty())
        return QStringLiteral("usage: kolvane-cli ") + QLatin1String(burnCommand.usage);
    options.videoPath = positional[0];
    options.documentPath = positional[1];
    return std::nullopt;
}

// The container asked for, else the output's own extension, else MP4.
ExportContainer containerFor(const BurnOptions &options)
{
    if (options.container)
        return *options.container;
    return containerNamed(QFileInfo(options.outputPath).suffix().toLower())
        .value_or(ExportContainer::mp4);
}

// Runs one export to its end; Ctrl+C cancels it.
std::optional<ExportException> burn(FfmpegExportService &service,
                                    ExportStream *stream,
                                    BurnProgress &progress)
{
    std::optional<ExportException> error;
    bool closed = false;
    QEventLoop loop;
    QObject::connect(stream, &ExportStream::progress, &loop, [&](const FfmpegProgress &event) {
        progress.show(event);
    });
    QObject::connect(stream, &ExportStream::finished, &loop, [&] {
        closed = true;
        loop.quit();
    });
    QObject::connect(stream, &ExportStream::failed, &loop, [&](const ExportException &e) {
        error = e;
        closed = true;
        loop.quit();
    });
    // A signal handler may only set a flag; the loop looks at it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (interrupted.exchange(false))
            service.cancel();
    });
    watch.start(50);
    if (!closed)
        loop.exec();
    progress.end();
    return error;
}

int exitCodeFor(const ExportException &error)
{
    return error.code == ExportErrorCode::cancelled ? exitCancelled : exitFailure;
}

} // namespace

int runBurn(const QStringList &args, QTextStream &, QTextStream &err)
{
    BurnOptions options;
    if (const std::optional<QString> problem = parseOptions(args, options)) {
        err << "kolvane-cli burn: " << *problem << '\n';
        return exitUsage;
    }
    const ExportContainer container = containerFor(options);
    const QString output = withContainerExtension(options.outputPath, container);
    if (isSameFile(output, options.videoPath)) {
        err << "kolvane-cli burn: the output would overwrite the video " << options.videoPath
            << '\n';
        return exitUsage;
    }
    const std::optional<AssDocument> document
        = readDocument(burnCommand.name, options.documentPath, err);
    if (!document)
        return exitFailure;
    QString error;
    const std::optional<QString> conf = writeLocalFontConf(document->info().language, &error);
    if (!conf) {
        err << "kolvane-cli burn: cannot write the font configuration: " << error << '\n';
        return exitFailure;
    }

    const HardBurnTempFiles temp
        = HardBurnTempFiles::in(QDir::tempPath(), QDateTime::currentMSecsSinceEpoch(), container);
    // ffmpeg burns what the editor would: the document as written.
    QFile ass(temp.assPath);
    if (!ass.open(QIODevice::WriteOnly) || ass.write(AssGenerator::generate(*document).toUtf8()) < 0
        || !ass.flush()) {
        err << "kolvane-cli burn: cannot write " << temp.assPath << ": " << ass.errorString()
            << '\n';
        temp.remove();
        return exitFailure;
    }
    ass.close();

    interrupted = false;
    const auto previous = std::signal(SIGINT, onInterrupt);
    FfmpegRunner runner;
    FfmpegExportService service(runner);
    BurnProgress progress(err, isatty(STDERR_FILENO));
    const std::optional<ExportException> failure
        = burn(service,
               service.exportStream(temp.assPath,
                                    *conf,
                                    {container, options.preset},
                                    temp.videoPath,
                                    options.videoPath),
               progress);
    std::signal(SIGINT, previous);

    int code = 0;
    if (failure) {
        err << "kolvane-cli burn: " << failure->message;
        if (failure->details)
            err << ": " << *failure->details;
        err << '\n';
        code = exitCodeFor(*failure);
    } else if (const DeliverResult delivered = FfmpegExportService::deliver(temp.videoPath, output);
               !delivered.path) {
        err << "kolvane-cli burn: cannot write " << output << ": " << delivered.error << '\n';
        code = exitFailure;
    } else {
        err << "kolvane-cli burn: wrote " << output << '\n';
    }
    temp.remove();
    return code;
}

} // namespace kolvane::cli
