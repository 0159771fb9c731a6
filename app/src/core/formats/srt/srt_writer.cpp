/*
 * Writes a document as SubRip. writeSrt takes the cues from cuesOf, numbers them, writes both
 * times with a comma before the milliseconds, and adds {\anN} when the position is not bottom
 * centre. It renders the styled runs through kSrtMarkup, whose open and close functions map each
 * CueTag kind to a SubRip tag name. Lines end in CRLF, and the bytes come from utf8FileBytes.
 */
#include "core/formats/srt/srt_writer.h"

#include "core/formats/cue_text.h"
#include "core/formats/cue_time.h"

namespace kolvane {

namespace {

QString srtTagName(const CueTag &tag)
{
    switch (tag.kind) {
    case CueTag::colour:
        return QStringLiteral("font");
    case CueTag::bold:
        return QStringLiteral("b");
    case CueTag::italic:
        return QStringLiteral("i");
    case CueTag::underline:
        return QStringLiteral("u");
    case CueTag::strikeOut:
        return QStringLiteral("s");
    }
    return {};
}

QString openSrtTag(const CueTag &tag)
{
    // The colour is written as lowercase hex, so r=255, g=128, b=0 gives <font color="#ff8000">.
    if (tag.kind == CueTag::colour)
        return QString::asprintf("<font color=\"#%02x%02x%02x\">", tag.rgb.r, tag.rgb.g, tag.rgb.b);
    return u'<' + srtTagName(tag) + u'>';
}

QString closeSrtTag(const CueTag &tag)
{
    return QStringLiteral("</") + srtTagName(tag) + u'>';
}

// SubRip has no escapes: text is written as it stands.
QString plainSrtText(QStringView text)
{
    return text.toString();
}

constexpr CueMarkup kSrtMarkup{&openSrtTag, &closeSrtTag, &plainSrtText};

} // namespace

QByteArray writeSrt(const AssDocument &document, const FormatWriteOptions &options)
{
    QString out;
    int number = 0;
    for (const Cue &cue : cuesOf(document)) {
        // The counter is raised before use, so the first cue is numbered 1.
        out += QString::number(++number) + QLatin1StringView("\r\n");
        out += formatCueTime(cue.start, u',') + QLatin1StringView(" --> ")
               + formatCueTime(cue.end, u',') + QLatin1StringView("\r\n");
        // Alignment 2 is bottom centre, the SubRip default, so it needs no tag.
        if (cue.text.alignment != 2)
            out += QStringLiteral("{\\an%1}").arg(cue.text.alignment);
        QString text = renderCueText(cue.text, kSrtMarkup);
        // Line breaks inside the rendered text get the same CRLF ends as the rest of the file.
        text.replace(u'\n', QLatin1StringView("\r\n"));
        // The blank line after each cue's text is what separates SubRip blocks.
        out += text + QLatin1StringView("\r\n\r\n");
    }
    return utf8FileBytes(out, options);
}

} // namespace kolvane
