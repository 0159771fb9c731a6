/*
 * Describes ASS as a subtitle format. Sniffing and reading go through the parser. Writing goes
 * through the generator, and the text is turned into UTF-8 bytes according to the write options.
 */
#include "core/formats/ass/ass_format.h"

#include "core/formats/ass/ass_generator.h"
#include "core/formats/ass/ass_parser.h"

namespace kolvane {

namespace {

FormatReadResult readAss(QStringView text, const FormatReadOptions &)
{
    // This is the same check as sniffing, so a text sniffed as ASS is not rejected here.
    if (!AssParser::looksLikeAss(text))
        return {.document = std::nullopt,
                .error = QStringLiteral("not an ASS script (no [Script Info], [V4+ Styles] or "
                                        "[Events] section)")};
    return {.document = AssParser::parse(text), .error = {}};
}

QByteArray writeAss(const AssDocument &document, const FormatWriteOptions &options)
{
    return utf8FileBytes(AssGenerator::generate(document), options);
}

} // namespace

SubtitleFormat assFormat()
{
    return {
        .name = QStringLiteral("ASS"),
        .extensions = {QStringLiteral("ass")},
        .sniff = &AssParser::looksLikeAss,
        .read = &readAss,
        .write = &writeAss,
    };
}

} // namespace kolvane
