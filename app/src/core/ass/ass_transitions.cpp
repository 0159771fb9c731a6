/*
 * Builds and reads back the transition prefix of a line's text. parse finds the marker, removes
 * the one generated block right after it and any typewriter blocks, and leaves the user's body.
 * apply starts from that body. It clamps and normalizes the spec, fits the durations into the
 * line's length, then writes the marker, a fresh generated block and the body or its typewriter
 * form. Because apply always rebuilds from the body, applying it to its own output gives the same
 * text.
 */
#include "core/ass/ass_transitions.h"

#include "core/ass/override_blocks.h"
#include "core/ass/transition_tags.h"
#include "core/ass/typewriter.h"

#include <QRegularExpression>

#include <algorithm>

namespace kolvane {

namespace {

using P = TransitionPreset;

// The alternatives must stay in step with generatedTags(). A tag it writes but this pattern does
// not know would leave the old block in the body, and every apply would stack another one.
const QRegularExpression &generatedBlockPattern()
{
    // What generatedTags() writes, and nothing else. Matched only right after
    // the marker.
    static const QRegularExpression re(QStringLiteral(
        "\\{(?:\\\\(?:an[1-9]|move\\([-\\d.,]+\\)|fad\\(\\d+,\\d+\\)|fscx[-\\d.]+|fscy[-\\d.]+"
        "|blur[\\d.]+|fsp[-\\d.]+|frz[-\\d.]+|fry[-\\d.]+|clip\\([\\d,]+\\)"
        "|t\\(\\d+,\\d+,(?:\\\\(?:fscx[-\\d.]+|fscy[-\\d.]+|blur[\\d.]+|fsp[-\\d.]+|frz[-\\d.]+"
        "|fry[-\\d.]+|clip\\([\\d,]+\\)))+\\)))*\\}"));
    return re;
}

// Exactly the typewriter block: all three alphas hidden, then a \t that brings each back to a
// two-digit hex alpha.
const QRegularExpression &typewriterBlockPattern()
{
    static const QRegularExpression re(
        QStringLiteral("\\{\\\\1a&HFF&\\\\3a&HFF&\\\\4a&HFF&\\\\t\\(\\d+,\\d+,"
                       "\\\\1a&H[0-9A-F]{2}&\\\\3a&H[0-9A-F]{2}&\\\\4a&H[0-9A-F]{2}&\\)\\}"));
    return re;
}

// Repeated until none is left: taking one out can join the text around it
// into another, and a body must come out the same however often it is
// stripped.
QString removeTypewriterBlocks(QString text)
{
    while (text.contains(QLatin1String("{\\1a&HFF&"))) {
        const qsizetype before = text.size();
        text.remove(typewriterBlockPattern());
        // Stops when the prefix is still present but no whole block matched, so the loop always
        // ends.
        if (text.size() == before)
            break;
    }
    return text;
}

// All override blocks of a text, joined.
QString tagsOf(const QString &text)
{
    QString tags;
    auto it = overrideBlockPattern().globalMatch(text);
    while (it.hasNext())
        tags += it.next().capturedView();
    return tags;
}

// Only override blocks are searched, so a literal "\pos(" in the plain text outside braces does
// not count.
bool bodyPlacesItself(const QString &body)
{
    static const QRegularExpression position(QStringLiteral("\\\\(?:pos|move)\\("));
    return position.match(tagsOf(body)).hasMatch();
}

int clampedMs(int ms)
{
    return std::clamp(ms, kMinTransitionMs, kMaxTransitionMs);
}

} // namespace

ParsedTransition TransitionEngine::parse(const QString &text)
{
    const auto marker = TransitionSpec::parseMarker(text);
    // Without a valid marker, the text is returned whole, typewriter blocks included.
    if (!marker)
        return {std::nullopt, text};
    QString rest = text.sliced(marker->end);
    // AnchorAtOffset requires the block to start exactly where the marker ends. An identical block
    // further on is the user's and stays.
    const auto generated = generatedBlockPattern().match(
        rest, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (generated.hasMatch())
        rest.remove(0, generated.capturedLength());
    return {marker->spec, removeTypewriterBlocks(std::move(rest))};
}

QString TransitionEngine::strip(const QString &text)
{
    return parse(text).body;
}

TransitionSpec TransitionEngine::specOf(const QString &text)
{
    // Unlike parse, the text is not split into a body; only the marker is read.
    const auto marker = TransitionSpec::parseMarker(text);
    return marker ? marker->spec : TransitionSpec{};
}

bool TransitionEngine::hasUserPosition(const QString &text)
{
    return bodyPlacesItself(strip(text));
}

NormalizedTransition TransitionEngine::normalize(const TransitionSpec &spec, bool userPosition)
{
    TransitionSpec out = spec;
    // The steps run in order: an invalid exit is dropped, then slides go when the body positions
    // itself, then two slides become slide-in and fade-out. For example, slideUp in with slideDown
    // out and no \pos gives a fade for the exit.
    if (!canBeExit(out.outPreset))
        out.outPreset = P::none;
    if (userPosition) {
        // A slide needs its own \move, which would fight the line's.
        if (isSlide(out.inPreset))
            out.inPreset = P::none;
        if (isSlide(out.outPreset))
            out.outPreset = P::none;
    }
    if (isSlide(out.inPreset) && isSlide(out.outPreset))
        out.outPreset = P::fade;
    return {out};
}

TransitionDurations TransitionEngine::clampDurations(qint64 inMs, qint64 outMs, qint64 lineMs)
{
    // A negative line length counts as 0, which gives both sides 0 whenever anything was wanted.
    const qint64 available = std::max<qint64>(lineMs, 0);
    const qint64 wanted = inMs + outMs;
    if (available >= wanted)
        return {inMs, outMs};
    // The out side takes the remainder, so the two always add up to the line's length. For in 600,
    // out 400 and a 500 ms line: in = 600*500/1000 = 300 and out = 200.
    const qint64 fittedIn = roundedDivision(inMs * available, wanted);
    return {fittedIn, available - fittedIn};
}

QPointF TransitionEngine::anchor(const AssEvent &event,
                                 const AssStyle &style,
                                 const AssScriptInfo &info,
                                 int alignment)
{
    // A margin of 0 on the event means the style's margin is used.
    const double left = event.marginL() != 0 ? event.marginL() : style.marginL;
    const double right = event.marginR() != 0 ? event.marginR() : style.marginR;
    const double vertical = event.marginV() != 0 ? event.marginV() : style.marginV;
    const double width = info.playResX;
    const double height = info.playResY;
    double x = width / 2 + (left - right) / 2;
    // Alignment follows the numpad: 1, 4 and 7 sit at the left margin; 3, 6 and 9 at the right;
    // the rest are centred between the margins. At width 1920 with margins 20 and 20, x is 960.
    if (alignment % 3 == 1)
        x = left;
    else if (alignment % 3 == 0)
        x = width - right;
    double y = height / 2;
    // 1-3 sit at the bottom margin, 7-9 at the top margin, and 4-6 in the vertical middle.
    if (alignment <= 3)
        y = height - vertical;
    else if (alignment >= 7)
        y = vertical;
    return {x, y};
}

int TransitionEngine::effectiveAlignment(const QString &body, const AssStyle &style)
{
    static const QRegularExpression userAlignment(QStringLiteral("\\\\an([1-9])"));
    const auto m = userAlignment.match(tagsOf(body));
    const int alignment = m.hasMatch() ? m.capturedView(1).toInt() : style.alignment;
    // An out-of-range style alignment falls back to 2 (bottom centre).
    return alignment >= 1 && alignment <= 9 ? alignment : 2;
}

QString TransitionEngine::apply(const TransitionSpec &spec,
                                const AssEvent &event,
                                const AssStyle &style,
                                const AssScriptInfo &info)
{
    const ParsedTransition parsed = parse(event.text());
    // Typewriter blocks left behind by a removed marker are ours too; taking
    // them out now keeps a second apply from changing the text again.
    const QString body = parsed.spec ? parsed.body : removeTypewriterBlocks(parsed.body);
    // Durations the marker cannot carry would read back differently.
    TransitionSpec wanted = spec.copyWith({}, clampedMs(spec.inMs), {}, clampedMs(spec.outMs));
    // The position check runs on the cleaned body, so generated \move tags from an earlier apply
    // do not count as the user's.
    wanted = normalize(wanted, bodyPlacesItself(body)).spec;
    // When nothing is left to play, the result is the bare body with no marker, so a cleared
    // transition leaves no trace.
    if (wanted.inPreset == P::none && wanted.outPreset == P::none)
        return body;

    // A line ending before it starts gets no negative times in its tags.
    const qint64 lineMs = std::max<qint64>(event.duration().count(), 0);
    // A side with no preset takes 0 ms, so the other side can use the whole line when
    // clampDurations shrinks them.
    const qint64 in0 = wanted.inPreset == P::none ? 0 : wanted.inMs;
    const qint64 out0 = wanted.outPreset == P::none ? 0 : wanted.outMs;
    const TransitionDurations fitted = clampDurations(in0, out0, lineMs);

    GeneratedTagsInput input{
        wanted, fitted.inMs, fitted.outMs, lineMs, &body, &event, &style, &info};
    const QString generated = generatedTags(input);
    const QString shownBody
        = wanted.inPreset == P::typewriter ? typewriterForm(body, fitted.inMs, style) : body;
    return wanted.toMarker() + u'{' + generated + u'}' + shownBody;
}

} // namespace kolvane
