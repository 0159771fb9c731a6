/*
 * Converts WebVTT cue text into ASS text. CueTextReader::read scans the characters and flushes
 * plain runs to an OverrideTextBuilder. It turns each newline into "\N" and sends "&" to
 * readReference and "<" to readTag. Recognised tags become switches, <c> classes become colour
 * pushes and strike-out, and the first <v> becomes the voice. m_classStrikes records, for each
 * open <c>, whether it turned strike-out on, so that its </c> undoes exactly that. A reference or
 * tag that does not read is written back as its first character, and scanning resumes just after
 * it. webVttCueTextToAss builds a fresh reader for each cue, because the builder and voice state
 * carry over between calls.
 */
#include "core/formats/webvtt/webvtt_cue_text.h"

#include "core/formats/html_colour.h"
#include "core/formats/override_text_builder.h"

#include <QList>

namespace kolvane {

namespace {

using Switch = OverrideTextBuilder::Switch;

// The longest reference we decode, "&#x10FFFF;".
constexpr qsizetype kMaxReference = 10;

std::optional<QString> namedReference(QStringView name)
{
    struct Reference
    {
        const char *name;
        const char16_t *text;
    };
    // Names are compared case-sensitively, so "&AMP;" stays text. "nbsp" becomes the ASS hard
    // space "\h", so that it stays unbreakable in ASS.
    static constexpr Reference references[] = {
        {"amp", u"&"},
        {"lt", u"<"},
        {"gt", u">"},
        {"quot", u"\""},
        {"apos", u"'"},
        {"nbsp", u"\\h"},
        {"lrm", u"\u200E"},
        {"rlm", u"\u200F"},
    };
    for (const Reference &reference : references) {
        if (name == QLatin1StringView(reference.name))
            return QString::fromUtf16(reference.text);
    }
    return std::nullopt;
}

// "amp", "#38" or "#x26" (between "&" and ";") as text; nothing when unknown.
std::optional<QString> characterReference(QStringView body)
{
    if (!body.startsWith(u'#'))
        return namedReference(body);
    // "#x26" and "#X26" are hex, "#38" is decimal; both give "&".
    const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
    const QStringView digits = body.sliced(hex ? 2 : 1);
    bool ok = false;
    const uint code = digits.toUInt(&ok, hex ? 16 : 10);
    // The first-character check refuses a sign or space that toUInt might accept. Zero, values
    // above 0x10FFFF and surrogate halves are refused, so the reference stays literal text.
    if (!ok || digits.isEmpty() || !digits[0].isLetterOrNumber() || code == 0 || code > 0x10FFFF
        || QChar::isSurrogate(code))
        return std::nullopt;
    // The code point is converted as one UCS-4 unit, so characters beyond the BMP come out as a
    // surrogate pair.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
}

class CueTextReader
{
public:
    [[nodiscard]] WebVttCueText read(QStringView text);

private:
    qsizetype readReference(QStringView text, qsizetype at);
    qsizetype readTag(QStringView text, qsizetype at);
    bool applyTag(QStringView tag);
    bool applyEndTag(QStringView name);
    void openClass(QStringView classes);

    OverrideTextBuilder m_out;
    // Kept in step with the colour pushes made by openClass: one entry per <c> still open.
    QList<bool> m_classStrikes; // per open <c>: whether it turned strike-out on
    // Stays empty unless a <v> tag carries an annotation.
    QString m_voice;
};

WebVttCueText CueTextReader::read(QStringView text)
{
    // plainStart marks where the unflushed plain text begins, so plain text is written in slices
    // rather than character by character.
    qsizetype plainStart = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'&' && c != u'<' && c != u'\n') {
            ++i;
            continue;
        }
        // Plain text before the special character is flushed first, so that output order matches
        // input order.
        m_out.text(text.sliced(plainStart, i - plainStart));
        if (c == u'\n') {
            m_out.text(u"\\N");
            ++i;
        } else {
            // Both helpers return the index to resume from: past the whole reference or tag on
            // success, or one past the "&" or "<" on failure.
            i = c == u'&' ? readReference(text, i) : readTag(text, i);
        }
        plainStart = i;
    }
    m_out.text(text.sliced(plainStart));
    return {.assText = m_out.finish(), .voice = m_voice};
}

qsizetype CueTextReader::readReference(QStringView text, qsizetype at)
{
    const qsizetype semicolon = text.indexOf(u';', at + 1);
    // There must be at least one character between "&" and ";", and the body may be at most
    // kMaxReference characters. A ";" much later in the line does not swallow the text between.
    if (semicolon > at + 1 && semicolon - at <= kMaxReference + 1) {
        if (const auto decoded = characterReference(text.sliced(at + 1, semicolon - at - 1))) {
            m_out.text(*decoded);
            return semicolon + 1;
        }
    }
    // Only the "&" is emitted here; the characters after it are then scanned as ordinary text, so
    // "&foo" comes out unchanged.
    m_out.text(u"&");
    return at + 1;
}

qsizetype CueTextReader::readTag(QStringView text, qsizetype at)
{
    const qsizetype close = text.indexOf(u'>', at + 1);
    const qsizetype lineEnd = text.indexOf(u'\n', at + 1);
    // A tag must close before the line ends; otherwise "<" is literal and the rest of the line is
    // scanned normally.
    if (close < 0 || (lineEnd >= 0 && lineEnd < close)
        || !applyTag(text.sliced(at + 1, close - at - 1))) {
        m_out.text(u"<");
        return at + 1;
    }
    return close + 1;
}

bool CueTextReader::applyTag(QStringView tag)
{
    // The end-tag name is trimmed, so "</ i >" also closes italic.
    if (tag.startsWith(u'/'))
        return applyEndTag(tag.sliced(1).trimmed());
    // A timestamp tag (karaoke timing): nothing the document holds.
    if (!tag.isEmpty() && tag[0].isDigit())
        return true;
    // The name ends at the first dot or space, and the classes run from there to the first space.
    // For example, "<c.yellow.strike>" gives name "c" and classes ".yellow.strike", and "<v Host>"
    // gives name "v" and annotation "Host".
    qsizetype nameEnd = 0;
    while (nameEnd < tag.size() && tag[nameEnd] != u'.' && !tag[nameEnd].isSpace())
        ++nameEnd;
    const QStringView name = tag.first(nameEnd);
    qsizetype classesEnd = nameEnd;
    while (classesEnd < tag.size() && !tag[classesEnd].isSpace())
        ++classesEnd;
    const QStringView annotation = tag.sliced(classesEnd).trimmed();
    // Names are matched case-sensitively, unlike the SubRip reader.
    if (name == u"i" || name == u"b" || name == u"u") {
        m_out.open(name == u"i" ? Switch::italic : name == u"b" ? Switch::bold : Switch::underline);
    } else if (name == u"c") {
        openClass(tag.sliced(nameEnd, classesEnd - nameEnd));
    } else if (name == u"v") {
        // The ASS Name field ends at a comma.
        if (m_voice.isEmpty())
            m_voice = annotation.toString().replace(u',', u';');
    } else if (name != u"lang" && name != u"ruby" && name != u"rt") {
        return false;
    }
    return true;
}

bool CueTextReader::applyEndTag(QStringView name)
{
    if (name == u"i" || name == u"b" || name == u"u") {
        m_out.close(name == u"i"   ? Switch::italic
                    : name == u"b" ? Switch::bold
                                   : Switch::underline);
    } else if (name == u"c") {
        // The isEmpty check keeps a stray </c> from taking from an empty list. Strike-out is
        // closed only if this <c> opened it, so strike-out from an outer <c> stays in force.
        if (!m_classStrikes.isEmpty() && m_classStrikes.takeLast())
            m_out.close(Switch::strikeOut);
        m_out.popColour();
    } else if (name != u"v" && name != u"lang" && name != u"ruby" && name != u"rt") {
        return false;
    }
    return true;
}

void CueTextReader::openClass(QStringView classes)
{
    std::optional<ArgbColor> colour;
    bool strike = false;
    // Empty pieces from doubled dots are skipped, and a later colour class replaces an earlier
    // one.
    for (QStringView cls : classes.split(u'.', Qt::SkipEmptyParts)) {
        if (cls == u"strike")
            strike = true;
        else if (cls.startsWith(u"rgb_") && cls.size() == 10)
            colour = htmlColour(cls.sliced(4));
        else if (const auto named = htmlColour(cls);
                 named && webVttColourClass(*named).value_or(QLatin1StringView()) == cls)
            colour = named;
    }
    // The colour is pushed even when no class gave one, so that each <c> has one push for its </c>
    // to pop.
    m_out.pushColour(colour);
    if (strike)
        m_out.open(Switch::strikeOut);
    // Appended for every <c>, strike or not, to keep m_classStrikes aligned with the colour
    // pushes.
    m_classStrikes.append(strike);
}

} // namespace

WebVttCueText webVttCueTextToAss(QStringView text)
{
    return CueTextReader().read(text);
}

} // namespace kolvane
