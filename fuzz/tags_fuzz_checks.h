/*
 * Checks three parts of the subtitle-tag code against properties that must hold for any input: the
 * inline parser, transitions and hidden tags. Each part has a check on a built value and an
 * `...Input` wrapper that turns raw fuzz bytes into that value, using ByteReader for the
 * fixed-size fields. A fuzz target calls only the wrapper and aborts when a Failure comes back.
 * Each check returns at the first property that fails, so a later check in the same function runs
 * only after the earlier ones have passed.
 */
#pragma once

// Invariants of the override-tag code, shared by the fuzz targets and the
// test that replays their corpus. Each check returns a description of the
// first broken invariant, or nothing.

#include "core/ass/ass_hidden_tags.h"
#include "core/ass/ass_inline.h"
#include "core/ass/ass_model.h"
#include "core/ass/ass_transitions.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace kolvane::fuzzchecks {

using Failure = std::optional<QString>;

// Always returns a filled optional, so a caller's `if (auto f = ...)` counts it as a failure even
// when detail is empty; for example, fail("alignment out of range") gives "alignment out of range:
// ".
inline Failure fail(const char *what, const QString &detail = {})
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + detail;
}

// Reads little-endian fixed-size values off the front of the input; missing
// bytes read as zero.
class ByteReader
{
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit ByteReader(QByteArrayView data)
        : m_data(data)
    {}
    // Copies whatever bytes remain, up to sizeof(T), into a zeroed value. The position always
    // moves on by the full size, even when fewer bytes remain. So with 3 bytes left,
    // take<qint32>() fills three bytes and leaves the fourth zero, and every later take yields
    // zero.
    template<typename T> T take()
    {
        T value{};
        // Once m_pos has gone past the end, n is zero or negative, and the guard below skips the
        // copy.
        const qsizetype n = std::min<qsizetype>(sizeof(T), m_data.size() - m_pos);
        if (n > 0)
            std::memcpy(&value, m_data.data() + m_pos, size_t(n));
        m_pos += qsizetype(sizeof(T));
        return value;
    }
    // Decodes everything not yet taken as UTF-8. The bound check is needed because m_pos can
    // exceed the size after takes past the end.
    QString restAsText() const
    {
        return m_pos < m_data.size() ? QString::fromUtf8(m_data.sliced(m_pos)) : QString();
    }

private:
    QByteArrayView m_data;
    // May exceed m_data.size(); see take().
    qsizetype m_pos = 0;
};

// ---- inline parser ----

inline Failure checkInlineParser(const QString &text)
{
    // Every segment must carry text. Joined in order, the segments must read as plainText(text).
    const QList<TextSegment> segments = AssInlineParser::parse(text);
    QString joined;
    for (const TextSegment &s : segments) {
        if (s.text.isEmpty())
            return fail("empty segment", text);
        joined += s.text;
    }
    // An escape can only form across a removed block ("\{...}N"); otherwise
    // the runs together read exactly as the line's plain text.
    static const QRegularExpression escapeAcrossBlock(QStringLiteral("\\\\\\{[^}]*\\}"));
    // The pattern matches a backslash directly followed by a brace block, for example `a\{\b1}N`.
    // The joined runs are compared with plainText only when no such spot exists.
    if (!escapeAcrossBlock.match(text).hasMatch() && joined != plainText(text))
        return fail("segments differ from plain text", text);
    return std::nullopt;
}

// Invalid UTF-8 becomes replacement characters, so any bytes give some text to parse.
inline Failure checkInlineParserInput(QByteArrayView data)
{
    return checkInlineParser(QString::fromUtf8(data));
}

// ---- transitions ----

struct TransitionCase
{
    // One fuzz case: the effect choice and the line, style and script info it is applied to, all
    // filled by transitionCaseFrom.
    TransitionSpec spec;
    AssEvent event;
    AssStyle style;
    AssScriptInfo info;
};

inline Failure checkTransitionCase(const TransitionCase &c)
{
    // Applying the same spec again to the text it produced must change nothing.
    const QString once = TransitionEngine::apply(c.spec, c.event, c.style, c.info);
    const AssEvent applied = c.event.copyWith({.text = once});
    const QString twice = TransitionEngine::apply(c.spec, applied, c.style, c.info);
    if (twice != once)
        return fail("apply is not idempotent",
                    c.event.text() + QStringLiteral(" => ") + once + QStringLiteral(" => ")
                        + twice);

    // Applying an empty spec to the applied line must give back exactly the body that parse
    // separates from the marker.
    const ParsedTransition parsed = TransitionEngine::parse(once);
    const QString body = parsed.body;
    if (TransitionEngine::apply({}, applied, c.style, c.info) != body)
        return fail("removing the transition changed the body", once);
    // Only when a marker was written: it must name at least one effect, its exit effect must be
    // allowed as an exit, there must be at most one slide, no slide may go on a positioned line,
    // and the marker must round-trip through toMarker.
    if (parsed.spec) {
        const TransitionSpec read = *parsed.spec;
        if (read.inPreset == TransitionPreset::none && read.outPreset == TransitionPreset::none)
            return fail("marker written without effects", once);
        if (!canBeExit(read.outPreset))
            return fail("exit-only effect written as exit", once);
        if (isSlide(read.inPreset) && isSlide(read.outPreset))
            return fail("two slides written", once);
        if ((isSlide(read.inPreset) || isSlide(read.outPreset))
            && TransitionEngine::hasUserPosition(once))
            return fail("slide written for a positioned line", once);
        if (TransitionSpec::parseMarker(read.toMarker())->spec != read)
            return fail("marker does not read back", once);
    }
    // Only when both durations are non-negative: clampDurations must keep them unchanged or make
    // them add up to the line's length, with a negative length counting as zero. For example, 800
    // in and 800 out on a 1000 ms line passes as 500 and 500, but not as 600 and 300.
    const qint64 line = c.event.duration().count();
    if (c.spec.inMs >= 0 && c.spec.outMs >= 0) {
        const auto fitted = TransitionEngine::clampDurations(c.spec.inMs, c.spec.outMs, line);
        const bool unchanged = fitted.inMs == c.spec.inMs && fitted.outMs == c.spec.outMs;
        const bool filling = fitted.inMs + fitted.outMs == std::max<qint64>(line, 0);
        if (fitted.inMs < 0 || fitted.outMs < 0 || !(unchanged || filling))
            return fail("durations do not fit the line");
    }
    // Must be 1 to 9 even though the style's alignment here can be 0 or 10.
    const int alignment = TransitionEngine::effectiveAlignment(body, c.style);
    if (alignment < 1 || alignment > 9)
        return fail("alignment out of range");
    return std::nullopt;
}

// Reads 16 leading bytes: in preset, out preset, inMs and outMs as int16, start and duration as
// int32, a style byte and a placement byte. Everything after them becomes the line's text.
inline TransitionCase transitionCaseFrom(QByteArrayView data)
{
    // One byte picks among these values through the different divisors below.
    static const double scales[] = {100, 0, -50, 33.3333, 1e300, 0.005, 120.125, 1e-9};
    static const int sizes[][2] = {{1920, 1080}, {0, 0}, {-640, 480}, {384, 288}, {1, 2147483647}};
    ByteReader r(data);
    const auto presets = allTransitionPresets();
    TransitionCase c{{}, AssEvent(), AssStyle::defaultStyle(), AssScriptInfo{}};
    // Reduced modulo the list size, so any byte picks a valid preset.
    c.spec.inPreset = presets[r.take<quint8>() % presets.size()];
    c.spec.outPreset = presets[r.take<quint8>() % presets.size()];
    // Signed, so a duration can be negative; the duration check then skips the case.
    c.spec.inMs = r.take<qint16>();
    c.spec.outMs = r.take<qint16>();
    const qint64 start = r.take<qint32>();
    const qint64 duration = r.take<qint32>();
    // One byte sets every style field below. For example, look 21 gives alignment 21 % 11 = 10,
    // scaleX scales[5] = 0.005, scaleY scales[7] = 1e-9, angle scales[4] = 1e300, spacing
    // scales[3] = 33.3333 and alpha 21.
    const quint8 look = r.take<quint8>();
    c.style.alignment = look % 11;
    c.style.scaleX = scales[look % std::size(scales)];
    c.style.scaleY = scales[(look / 3) % std::size(scales)];
    c.style.angle = scales[(look / 5) % std::size(scales)];
    c.style.spacing = scales[(look / 7) % std::size(scales)];
    c.style.primaryColour.a = look;
    // Picks the play resolution and, read as a signed byte, the margins. For example, place 200
    // gives sizes[0] = 1920x1080 and qint8 -56, so marginL is -56 and marginV is 56.
    const quint8 place = r.take<quint8>();
    c.info.playResX = sizes[place % std::size(sizes)][0];
    c.info.playResY = sizes[place % std::size(sizes)][1];
    const qint8 margin = qint8(place);
    AssEventFields f;
    f.start = AssTime(start);
    // The sum is taken in qint64, so it cannot overflow. A negative duration puts the end before
    // the start.
    f.end = AssTime(start + duration);
    f.marginL = margin;
    f.marginV = -margin;
    f.text = r.restAsText();
    c.event = AssEvent(f);
    // A marker in the text stands for the choice a user made earlier.
    if (const auto marker = TransitionSpec::parseMarker(f.text); marker && (look & 1))
        c.spec = marker->spec;
    return c;
}

// Any byte string yields a case, because missing fields read as zero.
inline Failure checkTransitionInput(QByteArrayView data)
{
    return checkTransitionCase(transitionCaseFrom(data));
}

// ---- hidden tags ----

inline Failure checkBlocksInRange(const HiddenTags &tags, const QString &context)
{
    // Positions must never decrease and must stay within the plain text, its end included. Equal
    // positions pass.
    qsizetype last = 0;
    for (const HiddenTags::Block &b : tags.blocks()) {
        if (b.at < last || b.at > tags.plain().size())
            return fail("block position out of order or range", context);
        last = b.at;
    }
    return std::nullopt;
}

inline Failure checkHiddenTags(const QString &text, const QString &newPlain, qsizetype caret)
{
    const HiddenTags tags = HiddenTags::of(text);
    // Splitting the text and joining it again must give back the original text exactly.
    if (tags.raw() != text)
        return fail("raw(of(text)) differs", text);
    if (auto f = checkBlocksInRange(tags, text))
        return f;
    const qsizetype plainLength = tags.plain().size();
    // For every plain offset, the end included, and for both values of `after`, rawOffset must
    // land within the text, and plainOffset must map it back to the same offset.
    for (qsizetype q = 0; q <= plainLength; ++q) {
        for (bool after : {true, false}) {
            const qsizetype raw = tags.rawOffset(q, after);
            if (raw < 0 || raw > text.size() || tags.plainOffset(raw) != q)
                return fail("offsets do not map back", text);
        }
    }
    // Every raw position, the end included, must map to a plain offset inside the plain text.
    for (qsizetype p = 0; p <= text.size(); ++p) {
        const qsizetype q = tags.plainOffset(p);
        if (q < 0 || q > plainLength)
            return fail("plain offset out of range", text);
    }

    // After the edit, the plain text must be exactly newPlain. The same blocks must remain, in the
    // same order and in range, wherever the caret was.
    const HiddenTags edited = tags.edit(newPlain, caret);
    if (edited.plain() != newPlain)
        return fail("edit lost the new text", text);
    if (auto f = checkBlocksInRange(edited, text + QStringLiteral(" -> ") + newPlain))
        return f;
    if (edited.blocks().size() != tags.blocks().size())
        return fail("edit lost a block", text);
    for (qsizetype i = 0; i < tags.blocks().size(); ++i) {
        if (edited.blocks()[i].block != tags.blocks()[i].block)
            return fail("edit reordered blocks", text);
    }
    // An edit that leaves the plain text as it was must leave every block where it was too.
    if (newPlain == tags.plain() && edited.blocks() != tags.blocks())
        return fail("edit without change moved blocks", text);
    return std::nullopt;
}

// Input: caret (int16), then the full text and the new plain text separated
// by the first zero byte (without one, the new text is the old plain text
// with its last character dropped).
inline Failure checkHiddenTagsInput(QByteArrayView data)
{
    ByteReader r(data);
    // The caret may be negative or beyond the text; it goes to edit() unchanged.
    const qsizetype caret = r.take<qint16>();
    // Skips the caret's two bytes. Input of two bytes or fewer leaves an empty rest.
    const QByteArrayView rest = data.size() > 2 ? data.sliced(2) : QByteArrayView();
    const qsizetype zero = rest.indexOf('\0');
    const QString text = QString::fromUtf8(zero < 0 ? rest : rest.first(zero));
    QString newPlain;
    if (zero >= 0) {
        // Everything after the first zero byte, later zero bytes included, becomes the new plain
        // text.
        newPlain = QString::fromUtf8(rest.sliced(zero + 1));
    } else {
        // On an empty plain text, chop(1) does nothing, which gives the unchanged-text case.
        newPlain = HiddenTags::of(text).plain();
        newPlain.chop(1);
    }
    return checkHiddenTags(text, newPlain, caret);
}

} // namespace kolvane::fuzzchecks
