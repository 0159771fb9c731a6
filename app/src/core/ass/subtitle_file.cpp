/*
 * Turns a subtitle file's bytes into a document. The bytes are decoded in a forced encoding or by
 * detection, and the decoded text goes to the format chosen from the text and file name. The
 * result carries the document, or the reason it was refused, together with the encoding used.
 * Reading from disk adds open and read error checks and, on success only, the repairs applied when
 * a document is opened.
 */
#include "core/ass/subtitle_file.h"

#include "core/ass/subtitle_text_decoder.h"
#include "core/formats/format_table.h"

#include <QFile>

namespace kolvane {

namespace {

std::optional<DecodedText> decode(QByteArrayView bytes, const SubtitleReadOptions &options)
{
    if (options.encoding.isEmpty())
        return decodeSubtitleBytes(bytes, options.turkish, options.uiLanguage);
    return decodeSubtitleBytesAs(bytes, options.encoding);
}

SubtitleReadResult refused(const QString &error, const QString &encoding = {})
{
    return {.document = std::nullopt, .error = error, .encoding = encoding};
}

} // namespace

SubtitleReadResult
readSubtitleBytes(QByteArrayView bytes, const QString &fileName, const SubtitleReadOptions &options)
{
    const std::optional<DecodedText> decoded = decode(bytes, options);
    // Detection always yields text, so a failed decode can only come from a forced encoding the
    // converters do not know; the error names it.
    if (!decoded)
        return refused(QStringLiteral("unknown encoding ") + options.encoding);
    const SubtitleFormat &format = formatForReading(decoded->text, fileName);
    FormatReadResult read = format.read(
        decoded->text, {.uiLanguage = options.uiLanguage, .keepSrtTags = options.keepSrtTags});
    return {.document = std::move(read.document),
            .error = std::move(read.error),
            .encoding = decoded->encoding};
}

SubtitleReadResult readSubtitleFile(const QString &path,
                                    const SubtitleReadOptions &options,
                                    const FontAliasMap &aliases)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refused(file.errorString());
    SubtitleReadResult read = readSubtitleBytes(bytes, path, options);
    if (read.document)
        read.document = repairOpenedDocument(*read.document, aliases).document;
    return read;
}

} // namespace kolvane
