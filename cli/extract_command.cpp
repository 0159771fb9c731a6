/*
 * Runs the extract command. It parses the options and chooses the output format from the output's
 * name. It then reads the container's track list, picks the requested or the default text track,
 * extracts its bytes, and reads them into a document. The document is written with QSaveFile, and
 * the attached fonts are written afterwards with --fonts. Messages and results go to err, nothing
 * to out. Bad options or an unknown extension exit with 2, and later failures with 1.
 */
#include "extract_command.h"

#include "core/ass/subtitle_file.h"
#include "core/container/container_reader.h"
#include "core/formats/format_table.h"

#include <QSaveFile>

#include <optional>

namespace kolvane::cli {
namespace {

// Filled by parseOptions. track and fontsDir stay empty when their option is absent.
struct ExtractOptions
{
    QString videoPath;
    QString outputPath;
    std::optional<int> track;
    std::optional<QString> fontsDir;
};

// Returns the message to print, or nothing when the options are complete. One positional video
// path and -o are required, and a repeated option keeps its last value.
std::optional<QString> parseOptions(const QStringList &args, ExtractOptions &options)
{
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("-o") || arg == QLatin1String("--track")
            || arg == QLatin1String("--fonts")) {
            if (i + 1 >= args.size())
                return arg + QStringLiteral(" needs a value");
            const QString value = args[++i];
            if (arg == QLatin1String("-o")) {
                options.outputPath = value;
            } else if (arg == QLatin1String("--fonts")) {
                options.fontsDir = value;
            } else {
                bool number = false;
                // toInt reports text such as "2a" as not a number. Negative values are refused as
                // well, so "--track -1" is an error rather than an unknown option.
                options.track = value.toInt(&number);
                if (!number || *options.track < 0)
                    return QStringLiteral("--track needs a number from 0");
            }
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return QStringLiteral("unknown option ") + arg;
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() != 1 || options.outputPath.isEmpty())
        return QStringLiteral("usage: kolvane-cli ") + QLatin1String(extractCommand.usage);
    options.videoPath = positional[0];
    return std::nullopt;
}

// The default text track, else the first one.
std::optional<int> defaultTrack(const ContainerContents &contents)
{
    std::optional<int> first;
    for (const ContainerTrack &track : contents.tracks) {
        // Picture tracks are skipped, so a default picture track does not win over a later text
        // track.
        if (!track.editable)
            continue;
        if (track.isDefault)
            return track.number;
        if (!first)
            first = track.number;
    }
    return first;
}

// Every track is listed, picture tracks too, marked as not extractable. A track without a language
// shows "und".
void listTracks(const ContainerContents &contents, QTextStream &err)
{
    if (contents.tracks.isEmpty())
        err << "  (no subtitle tracks)\n";
    for (const ContainerTrack &track : contents.tracks) {
        err << "  " << track.number << ": " << track.codec << ' '
            << (track.language.isEmpty() ? QStringLiteral("und") : track.language);
        if (!track.title.isEmpty())
            err << " \"" << track.title << '"';
        if (track.isDefault)
            err << " default";
        if (!track.editable)
            err << " (picture, not extractable)";
        err << '\n';
    }
}

} // namespace

int runExtract(const QStringList &args, QTextStream &, QTextStream &err)
{
    ExtractOptions options;
    if (const std::optional<QString> problem = parseOptions(args, options)) {
        err << "kolvane-cli extract: " << *problem << '\n';
        return exitUsage;
    }
    const SubtitleFormat *format = formatForFileName(options.outputPath);
    if (!format) {
        err << "kolvane-cli extract: cannot tell the format to write from " << options.outputPath
            << " (use .ass, .srt or .vtt)\n";
        return exitUsage;
    }
    QString error;
    const std::optional<ContainerContents> contents = readContainer(options.videoPath, &error);
    if (!contents) {
        err << "kolvane-cli extract: cannot read " << options.videoPath << ": " << error << '\n';
        return exitFailure;
    }
    const std::optional<int> number = options.track ? options.track : defaultTrack(*contents);
    // An explicit track is checked as well. Past the end of the list or on a picture track, the
    // tracks are listed instead.
    if (!number || *number >= contents->tracks.size() || !contents->tracks[*number].editable) {
        err << "kolvane-cli extract: " << options.videoPath << " has no text track"
            << (options.track ? QStringLiteral(" %1").arg(*options.track) : QString())
            << "; its subtitle tracks:\n";
        listTracks(*contents, err);
        return exitFailure;
    }
    const std::optional<ExtractedTrack> track = extractTrack(options.videoPath, *number, &error);
    if (!track) {
        err << "kolvane-cli extract: cannot read track " << *number << ": " << error << '\n';
        return exitFailure;
    }
    // The one way bytes become a document, as when the editor opens the track.
    const SubtitleReadResult read = readSubtitleBytes(track->bytes, track->fileName);
    if (!read.document) {
        err << "kolvane-cli extract: cannot read track " << *number << ": " << read.error << '\n';
        return exitFailure;
    }
    QSaveFile output(options.outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(format->write(*read.document, {})) < 0
        || !output.commit()) {
        err << "kolvane-cli extract: cannot write " << options.outputPath << ": "
            << output.errorString() << '\n';
        return exitFailure;
    }
    // Fonts are written only after the subtitle file is committed. A font failure therefore exits
    // with 1 while the subtitle file stays written.
    if (options.fontsDir) {
        const std::optional<QStringList> fonts
            = extractFonts(options.videoPath, *options.fontsDir, &error);
        if (!fonts) {
            err << "kolvane-cli extract: cannot write the fonts into " << *options.fontsDir << ": "
                << error << '\n';
            return exitFailure;
        }
        for (const QString &font : *fonts)
            err << "kolvane-cli extract: wrote " << font << '\n';
    }
    err << "kolvane-cli extract: wrote " << options.outputPath << '\n';
    return 0;
}

} // namespace kolvane::cli
