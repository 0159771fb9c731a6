/*
 * Writes a document as WebVTT. writeWebVtt drops cues with no time to show and writes the header,
 * followed by a STYLE block from styleBlock with CSS for the classes players do not already know.
 * It then writes each cue's timing, settings from settingsFor, and text rendered through
 * kVttMarkup. Colours use the class from webVttColourClass when one exists, and rgb_rrggbb classes
 * otherwise; strike-out uses a "strike" class. These are the classes the reader's openClass
 * accepts, so written files read back with the same styling.
 */
#include "core/formats/webvtt/webvtt_writer.h"

#include "core/formats/cue_text.h"
#include "core/formats/cue_time.h"
#include "core/formats/html_colour.h"

#include <QSet>

#include <algorithm>

namespace kolvane {

namespace {

const QLatin1StringView kStrikeClass("strike");

QString colourClass(ArgbColor colour)
{
    if (const auto named = webVttColourClass(colour))
        return *named;
    // For example, r=255, g=128, b=0 gives "rgb_ff8000".
    return QString::asprintf("rgb_%02x%02x%02x", colour.r, colour.g, colour.b);
}

QString openVttTag(const CueTag &tag)
{
    switch (tag.kind) {
    case CueTag::colour:
        return QStringLiteral("<c.") + colourClass(tag.rgb) + u'>';
    case CueTag::strikeOut:
        // Strike-out is written as a class on <c>, so it closes with </c> like a colour.
        return QStringLiteral("<c.") + kStrikeClass + u'>';
    case CueTag::bold:
        return QStringLiteral("<b>");
    case CueTag::italic:
        return QStringLiteral("<i>");
    case CueTag::underline:
        return QStringLiteral("<u>");
    }
    return {};
}

QString closeVttTag(const CueTag &tag)
{
    switch (tag.kind) {
    case CueTag::colour:
    case CueTag::strikeOut:
        return QStringLiteral("</c>");
    case CueTag::bold:
        return QStringLiteral("</b>");
    case CueTag::italic:
        return QStringLiteral("</i>");
    case CueTag::underline:
        return QStringLiteral("</u>");
    }
    return {};
}

QString escapeVttText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'&')
            out += QLatin1StringView("&amp;");
        else if (c == u'<')
            out += QLatin1StringView("&lt;");
        else if (c == u'>')
            out += QLatin1StringView("&gt;");
        else
            out += c;
    }
    // Only "&", "<" and ">" are escaped, which keeps cue text from being read as tags or
    // references.
    return out;
}

constexpr CueMarkup kVttMarkup{&openVttTag, &closeVttTag, &escapeVttText};

QString settingsFor(int alignment)
{
    QStringList settings;
    // Top rows (7 to 9) get "line:0", and middle rows (4 to 6) get "line:50%,center", which the
    // reader maps back to the same rows; bottom rows get no line setting.
    if (alignment >= 7)
        settings << QStringLiteral("line:0");
    else if (alignment >= 4)
        settings << QStringLiteral("line:50%,center");
    // Remainder 1 (1, 4, 7) is left and remainder 0 (3, 6, 9) is right; centre needs no setting.
    // For example, 9 gives " line:0 align:right".
    if (alignment % 3 == 1)
        settings << QStringLiteral("align:left");
    else if (alignment % 3 == 0)
        settings << QStringLiteral("align:right");
    // The leading space separates the settings from the end time on the timing line.
    return settings.isEmpty() ? QString() : u' ' + settings.join(u' ');
}

// The CSS for every class the cues use that players do not already know.
QString styleBlock(const QList<Cue> &cues)
{
    QStringList rules;
    QSet<QString> seen;
    for (const Cue &cue : cues) {
        for (const QList<CueRun> &line : cue.text.lines) {
            for (const CueRun &run : line) {
                // Colours that have a default class get no rule, because players already style
                // them.
                if (run.style.colour && !webVttColourClass(*run.style.colour)) {
                    const QString name = colourClass(*run.style.colour);
                    if (!seen.contains(name)) {
                        seen.insert(name);
                        // Dropping "rgb_" leaves the hex digits, giving "::cue(.rgb_ff8000) {
                        // color: #ff8000; }".
                        rules << QStringLiteral("::cue(.%1) { color: #%2; }")
                                     .arg(name, name.sliced(4));
                    }
                }
                // One set tracks both kinds of class, so the strike rule is written once,
                // whichever cue uses it first.
                if (run.style.strikeOut && !seen.contains(kStrikeClass)) {
                    seen.insert(kStrikeClass);
                    rules << QStringLiteral("::cue(.strike) { text-decoration: line-through; }");
                }
            }
        }
    }
    return rules.isEmpty()
               ? QString()
               : QStringLiteral("STYLE\n") + rules.join(u'\n') + QLatin1StringView("\n\n");
}

} // namespace

QByteArray writeWebVtt(const AssDocument &document, const FormatWriteOptions &options)
{
    QList<Cue> cues = cuesOf(document);
    // Removes cues that end at or before the later of their start and zero. Reversed, zero-length
    // and wholly negative cues go; a cue from -500 to 300 ms stays.
    cues.removeIf([](const Cue &cue) { return cue.end <= std::max(cue.start, AssTime(0)); });
    // The STYLE block goes straight after the header, ahead of every cue.
    QString out = QStringLiteral("WEBVTT\n\n") + styleBlock(cues);
    for (const Cue &cue : std::as_const(cues)) {
        out += formatCueTime(cue.start, u'.') + QLatin1StringView(" --> ")
               + formatCueTime(cue.end, u'.') + settingsFor(cue.text.alignment) + u'\n';
        out += renderCueText(cue.text, kVttMarkup) + QLatin1StringView("\n\n");
    }
    return utf8FileBytes(out, options);
}

} // namespace kolvane
