/*
 * Implements the mux command. It parses the arguments into MuxOptions, picks the container from
 * the output's suffix, reads the subtitle document, writes a font configuration into a scratch
 * directory and runs a BurnJob with the track method through FfmpegExportService until it ends.
 * Every message, including the success line, goes to err with the command prefix. Usage problems
 * return exitUsage, read and font problems return exitFailure, and job failures return whatever
 * exitCodeFor maps them to.
 */
#include "mux_command.h"

#include "document_input.h"
#include "export_job_run.h"
#include "font_folder_option.h"

#include "core/export/burn_job.h"
#include "core/export/export_names.h"
#include "core/export/ffmpeg_export_service.h"
#include "core/export/ffmpeg_runner.h"
#include "core/export/hard_burn_plan.h"
#include "renderer/kvl_font_native.h"

#include <QFileInfo>

#include <optional>

namespace kolvane::cli {
namespace {

struct MuxOptions
{
    QString videoPath;
    QString documentPath;
    QString outputPath;
    std::optional<QString> fontsDir;
};

// Splits the arguments into positionals and the -o and --fonts values, and returns an error text,
// or nothing when the options are complete. A repeated -o or --fonts keeps the last value.
std::optional<QString> parseOptions(const QStringList &args, MuxOptions &options)
{
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("-o") || arg == QLatin1String("--fonts")) {
            // A flag given as the last argument has no value to take.
            if (i + 1 >= args.size())
                return arg + QStringLiteral(" needs a value");
            (arg == QLatin1String("-o") ? options.outputPath : options.fontsDir.emplace())
                = args[++i];
        } else if (arg.startsWith(QLatin1Char('-'))) {
            // Any other argument that starts with a dash is rejected, including a lone "-".
            return QStringLiteral("unknown option ") + arg;
        } else {
            positional.append(arg);
        }
    }
    // Exactly VIDEO and SUBS are required, and -o has no default, so "mux a.mkv b.ass" alone
    // yields the usage text.
    if (positional.size() != 2 || options.outputPath.isEmpty())
        return QStringLiteral("usage: kolvane-cli ") + QLatin1String(muxCommand.usage);
    options.videoPath = positional[0];
    options.documentPath = positional[1];
    return std::nullopt;
}

} // namespace

int runMux(const QStringList &args, QTextStream &, QTextStream &err)
{
    MuxOptions options;
    if (const std::optional<QString> problem = parseOptions(args, options)) {
        err << "kolvane-cli mux: " << *problem << '\n';
        return exitUsage;
    }
    // An unknown or missing suffix falls back to MKV, so "out.avi" is written as MKV under the
    // path withContainerExtension derives for it.
    const ExportContainer container
        = containerNamed(QFileInfo(options.outputPath).suffix().toLower())
              .value_or(ExportContainer::mkv);
    const QString output = withContainerExtension(options.outputPath, container);
    // The overwrite test uses the final path after the extension change, not the path as typed.
    if (isSameFile(output, options.videoPath)) {
        err << "kolvane-cli mux: the output would overwrite the video " << options.videoPath
            << '\n';
        return exitUsage;
    }
    const std::optional<AssDocument> read
        = readDocument(muxCommand.name, options.documentPath, err);
    if (!read)
        return exitFailure;
    const auto document = std::make_shared<const AssDocument>(std::move(*read));
    QString error;
    // The scratch directory is declared before the job, so it is destroyed after the job; the
    // configuration path the job receives lies inside it.
    QTemporaryDir scratch;
    const std::optional<QString> conf
        = fontConfFor(options.fontsDir, document->info().language, scratch, &error);
    if (!conf) {
        err << "kolvane-cli mux: cannot write the font configuration: " << error << '\n';
        return exitFailure;
    }

    FfmpegRunner runner;
    FfmpegExportService service(runner);
    BackgroundPool scans(QStringLiteral("font-scan"));
    // The track method adds the subtitles as a stream instead of burning them in.
    const ExportOptions exportOptions{container, ExportPreset::standard, ExportMethod::track};
    BurnJob job(service,
                {document, options.videoPath, exportOptions, output, *conf, fontScanner(scans)});
    // Returns the job's exception on failure, and nothing on success.
    const std::optional<ExportException> failure
        = runJobToEnd(job, QLatin1String(muxCommand.name), err);
    if (failure) {
        err << "kolvane-cli mux: " << describeExportError(*failure) << '\n';
        return exitCodeFor(*failure);
    }
    err << "kolvane-cli mux: wrote " << output << '\n';
    return 0;
}

} // namespace kolvane::cli
