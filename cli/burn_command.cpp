/*
 * Runs the burn subcommand. It parses the arguments into BurnOptions and picks the container from
 * --container, else from the output's extension. It then reads the subtitle document, writes a
 * font configuration for the document's language and the system locale, and runs a BurnJob through
 * the FFmpeg export service. Problems go to the error stream with the command's prefix: argument
 * problems return exitUsage, read and font failures return exitFailure, and export failures return
 * the code exitCodeFor picks.
 */
#include "burn_command.h"

#include "document_input.h"
#include "export_job_run.h"

#include "core/export/burn_job.h"
#include "core/export/export_names.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"
#include "core/export/hard_burn_plan.h"
#include "core/fonts/font_config.h"

#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace kolvane::cli {
namespace {

struct BurnOptions
{
    QString videoPath;
    QString documentPath;
    QString outputPath;
    // Empty unless --container was given; containerFor then falls back to the output's extension.
    std::optional<ExportContainer> container;
    ExportPreset preset = ExportPreset::standard;
};

// Returns the first problem found, or nullopt once exactly two positional arguments and -o are
// present. Options fill in as arguments are read, so a failure can leave them partly set, and a
// repeated option keeps its last value. Example: "a.mp4 s.ass -o out" gives video a.mp4 and
// document s.ass.
std::optional<QString> parseOptions(const QStringList &args, BurnOptions &options)
{
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("-o") || arg == QLatin1String("--container")
            || arg == QLatin1String("--preset")) {
            // A value-taking option as the last argument has nothing to read.
            if (i + 1 >= args.size())
                return arg + QStringLiteral(" needs a value");
            const QString value = args[++i];
            if (arg == QLatin1String("-o")) {
                options.outputPath = value;
            } else if (arg == QLatin1String("--container")) {
                // The assignment sits inside the test, so an unknown name leaves container empty
                // and fails here.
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
    // Example: out.MKV lowers to mkv, while out.avi or a name without a suffix falls back to MP4.
    return containerNamed(QFileInfo(options.outputPath).suffix().toLower())
        .value_or(ExportContainer::mp4);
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
    // Checked on the final name, since adding the extension can turn OUT into the video's own
    // path.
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

    FfmpegRunner runner;
    FfmpegExportService service(runner);
    BurnJob job(service, {document, options.videoPath, {container, options.preset}, output, *conf});
    const std::optional<ExportException> failure
        = runJobToEnd(job, QLatin1String(burnCommand.name), err);

    // An empty result is taken as success.
    if (failure) {
        err << "kolvane-cli burn: " << describeExportError(*failure) << '\n';
        return exitCodeFor(*failure);
    }
    // Success is reported on the error stream too, beside the progress output.
    err << "kolvane-cli burn: wrote " << output << '\n';
    return 0;
}

} // namespace kolvane::cli
