#include "core/ass/subtitle_file.h"

#include "core/ass/ass_parser.h"
#include "core/ass/srt_converter.h"
#include "core/ass/subtitle_text_decoder.h"

#include <QFile>

namespace kolvane {

namespace {

std::optional<DecodedText> decode(QByteArrayView bytes, const SubtitleReadOptions &options)
{
    if (options.encoding.isEmpty())
        return decodeSubtitleBytes(bytes, options.turkish);
    return decodeSubtitleBytesAs(bytes, options.encoding);
}

SubtitleReadResult refused(const QString &error, const QString &encoding = {})
{
    return {.document = std::nullopt, .error = error, .encoding = encoding};
}

} // namespace

bool isSrtFileName(const QString &fileName)
{
    return fileName.toLower().endsWith(QLatin1StringView(".srt"));
}

SubtitleReadResult
readSubtitleBytes(QByteArrayView bytes, const QString &fileName, const SubtitleReadOptions &options)
{
    const std::optional<DecodedText> decoded = decode(bytes, options);
    if (!decoded)
        return refused(QStringLiteral("unknown encoding ") + options.encoding);
    if (isSrtFileName(fileName)) {
        AssDocument document = srtToAss(decoded->text, options.uiLanguage);
        if (document.events().isEmpty())
            return refused(QStringLiteral("no subtitle blocks found (not a SubRip file)"),
                           decoded->encoding);
        return {.document = std::move(document), .error = {}, .encoding = decoded->encoding};
    }
    if (!AssParser::looksLikeAss(decoded->text))
        return refused(
            QStringLiteral("not an ASS script (no [Script Info], [V4+ Styles] or [Events] "
                           "section)"),
            decoded->encoding);
    return {
        .document = AssParser::parse(decoded->text), .error = {}, .encoding = decoded->encoding};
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
