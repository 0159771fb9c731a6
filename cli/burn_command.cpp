#include "burn_command.h"

#include "burn_progress.h"

#include "document_input.h"

#include "core/export/burn_job.h"
#include "core/export/export_names.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"
#include "core/export/hard_burn_plan.h"
#include "core/fonts/font_config.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <memory>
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

// Runs the job to its end; Ctrl+C cancels it.
std::optional<ExportException> burn(BurnJob &job, BurnProgress &progress)
{
    std::optional<ExportException> error;
    bool closed = false;
    QEventLoop loop;
    QObject::connect(&job, &BurnJob::progress, &loop, [&](const FfmpegProgress &event) {
        progress.show(event);
    });
    QObject::connect(&job, &BurnJob::finished, &loop, [&] {
        closed = true;
        loop.quit();
    });
    QObject::connect(&job, &BurnJob::failed, &loop, [&](const ExportException &e) {
        error = e;
        closed = true;
        loop.quit();
    });
    // A signal handler may only set a flag; the loop looks at it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (interrupted.exchange(false))
            job.cancel();
    });
    watch.start(50);
    job.start();
    if (!closed)
        loop.exec();
    progress.end();
    return error;
}

// The failure in a line: what happened, where, and the details.
QString describe(const ExportException &error)
{
    const QLocale c = QLocale::c();
    QString text;
    switch (error.code) {
    case ExportErrorCode::noSpace:
        text = QStringLiteral("not enough free space in %1: the video needs about %2, %3 is free")
                   .arg(error.where,
                        c.formattedDataSize(error.bytesNeeded),
                        c.formattedDataSize(error.bytesFree));
        break;
    case ExportErrorCode::writeError:
        text = QStringLiteral("cannot write in ") + error.where;
        break;
    case ExportErrorCode::notDelivered:
        text = QStringLiteral("the finished video could not be moved to %1; it is kept at %2")
                   .arg(error.where, error.keptAt);
        break;
    default:
        text = error.message;
        break;
    }
    if (error.details && !error.details->isEmpty())
        text += QStringLiteral(": ") + *error.details;
    return text;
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
    const std::optional<AssDocument> read
        = readDocument(burnCommand.name, options.documentPath, err);
    if (!read)
        return exitFailure;
    const auto document = std::make_shared<const AssDocument>(std::move(*read));
    QString error;
    const std::optional<QString> conf
        = writeRenderFontConf(document->info().language, QLocale::system().name(), &error);
    if (!conf) {
        err << "kolvane-cli burn: cannot write the font configuration: " << error << '\n';
        return exitFailure;
    }

    interrupted = false;
    const auto previous = std::signal(SIGINT, onInterrupt);
    FfmpegRunner runner;
    FfmpegExportService service(runner);
    BurnJob job(service, {document, options.videoPath, {container, options.preset}, output, *conf});
    BurnProgress progress(err, isatty(STDERR_FILENO));
    const std::optional<ExportException> failure = burn(job, progress);
    std::signal(SIGINT, previous);

    if (failure) {
        err << "kolvane-cli burn: " << describe(*failure) << '\n';
        return exitCodeFor(*failure);
    }
    err << "kolvane-cli burn: wrote " << output << '\n';
    return 0;
}

} // namespace kolvane::cli
