/*
 * Runs the convert command. It collects the reading options (Turkish fallback, SRT tags kept as
 * text, a named encoding) and the byte-order-mark write option, then takes exactly two paths. It
 * chooses the output format from the output's file name, reads the input as a document, and writes
 * it through QSaveFile. Usage errors exit with 2 and read or write failures with 1.
 */
#include "convert_command.h"

#include "document_input.h"

#include "core/formats/format_table.h"

#include <QSaveFile>

namespace kolvane::cli {

int runConvert(const QStringList &args, QTextStream &, QTextStream &err)
{
    const QString encodingOption = QStringLiteral("--encoding");
    QStringList paths;
    SubtitleReadOptions options;
    FormatWriteOptions writeOptions;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1StringView("--turkish")) {
            options.turkish = true;
        } else if (arg == QLatin1StringView("--keep-srt-tags")) {
            options.keepSrtTags = true;
        } else if (arg == QLatin1StringView("--bom")) {
            writeOptions.byteOrderMark = true;
        } else if (arg == encodingOption || arg.startsWith(encodingOption + u'=')) {
            // "--encoding NAME" or "--encoding=NAME"
            options.encoding
                = arg == encodingOption ? args.value(++i) : arg.sliced(encodingOption.size() + 1);
            if (options.encoding.isEmpty()) {
                err << "kolvane-cli convert: --encoding needs the name of an encoding\n";
                return exitUsage;
            }
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            err << "kolvane-cli convert: unknown option " << arg << '\n';
            return exitUsage;
        } else {
            paths << arg;
        }
    }
    if (paths.size() != 2) {
        err << "usage: kolvane-cli " << convertCommand.usage << '\n';
        return exitUsage;
    }
    const QString &inputPath = paths[0];
    const QString &outputPath = paths[1];
    // The format is chosen before the input is read, so an unknown extension fails with the usage
    // code without opening the input.
    const SubtitleFormat *outputFormat = formatForFileName(outputPath);
    if (!outputFormat) {
        err << "kolvane-cli convert: cannot tell the format to write from " << outputPath
            << " (use .ass, .srt or .vtt)\n";
        return exitUsage;
    }

    // Without a UI there is no interface language; Turkish mode implies one.
    options.uiLanguage = options.turkish ? QStringLiteral("tr") : QString();
    const std::optional<AssDocument> document
        = readDocument(convertCommand.name, inputPath, err, options);
    if (!document)
        return exitFailure;

    // QSaveFile writes beside the target and renames at commit, so an
    // existing output is never left half-written.
    QSaveFile output(outputPath);
    // A failure to open, write or commit reports QSaveFile's error. Without a commit the temporary
    // file is discarded and an existing target stays as it was.
    if (!output.open(QIODevice::WriteOnly)
        || output.write(outputFormat->write(*document, writeOptions)) < 0 || !output.commit()) {
        err << "kolvane-cli convert: cannot write " << outputPath << ": " << output.errorString()
            << '\n';
        return exitFailure;
    }
    return 0;
}

} // namespace kolvane::cli
