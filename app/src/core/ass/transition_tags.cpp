/*
 * Builds the override tags that play a line's entrance and exit effects, and formats the numbers
 * written in them. generatedTags joins them in a fixed order: an alignment and \move for slides,
 * one \fad for fading presets, the entrance start state, a full clip when only the exit wipes,
 * then the \t transforms of the entrance and of the exit. Entrance transforms run from 0 to inMs
 * and exit transforms from lineMs - outMs to lineMs. A preset with no case in a switch adds
 * nothing there.
 */
#include "core/ass/transition_tags.h"

#include "core/ass/ass_transitions.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace kolvane {

QString formatTagNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // From 2^52 on every double is whole; scaling would only lose digits.
    const bool whole = std::abs(value) >= 4503599627370496.0;
    // Two decimals by scaling: 1.236 gives round(123.6) / 100 = 1.24, and 959.999 gives 960.
    double rounded = whole ? value : std::round(value * 100) / 100;
    if (rounded == 0)
        rounded = 0; // no "-0"
    // Always plain notation: the generated-block reader accepts only digits,
    // "-" and ".", so an exponent would make the block unrecognisable.
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

qint64 roundedDivision(qint64 num, qint64 den)
{
    // C++ division truncates toward zero, so the remainder carries num's sign; when it is at least
    // half of den, the quotient moves one step away from zero. 7 / 2 gives q 3, r 1, and 2 >= 2,
    // so 4; -7 / 2 gives -4; 5 / 3 gives 2.
    const qint64 q = num / den;
    const qint64 r = num % den;
    if (2 * std::abs(r) >= den)
        return num < 0 ? q - 1 : q + 1;
    return q;
}

namespace {

using P = TransitionPreset;

QString num(double v)
{
    return formatTagNumber(v);
}

QString integer(qint64 v)
{
    return QString::number(v);
}

// Clip rectangles are read back with digits only.
QString clipSize(int v)
{
    // Negative sizes are written as 0.
    return integer(std::max(v, 0));
}

// transform(0, 400, "\\blur0") gives "\t(0,400,\blur0)".
QString transform(qint64 from, qint64 to, const QString &tags)
{
    return QStringLiteral("\\t(") + integer(from) + u',' + integer(to) + u',' + tags + u')';
}

QString scaleTags(double x, double y)
{
    return QStringLiteral("\\fscx") + num(x) + QStringLiteral("\\fscy") + num(y);
}

QString slideMove(const GeneratedTagsInput &in, int alignment)
{
    const AssScriptInfo &info = *in.info;
    const bool entering = isSlide(in.spec.inPreset);
    const P slide = entering ? in.spec.inPreset : in.spec.outPreset;
    // Up and left move toward smaller coordinates, so their offset is negative.
    const double sign = (slide == P::slideUp || slide == P::slideLeft) ? -1 : 1;
    const bool vertical = slide == P::slideUp || slide == P::slideDown;
    // The line travels 5% of the play resolution along one axis: with playResX 1920, slide-left
    // moves 96 pixels.
    const double dx = vertical ? 0 : sign * 0.05 * info.playResX;
    const double dy = vertical ? sign * 0.05 * info.playResY : 0;
    // The \move coordinates are taken around the anchor for the same alignment that generatedTags
    // writes as \an.
    const QPointF at = TransitionEngine::anchor(*in.event, *in.style, info, alignment);
    const double x = at.x();
    const double y = at.y();
    QStringList values;
    // An entrance slide takes precedence over an exit slide, so only one \move is written.
    // Slide-up with playResY 1080 and anchor y 1000 enters from y 1054 to 1000 over 0..inMs; an
    // exit moves from the anchor to the anchor plus the offset over the last outMs.
    if (entering) {
        values = {num(x - dx), num(y - dy), num(x), num(y), integer(0), integer(in.inMs)};
    } else {
        values = {num(x),
                  num(y),
                  num(x + dx),
                  num(y + dy),
                  integer(in.lineMs - in.outMs),
                  integer(in.lineMs)};
    }
    return QStringLiteral("\\move(") + values.join(u',') + u')';
}

QString entranceStart(const GeneratedTagsInput &in)
{
    const AssStyle &s = *in.style;
    // The state the line starts in, which entranceTransform animates back to the style's own
    // values; pop starts at 120% of the style's scale, so 100 gives 120.
    switch (in.spec.inPreset) {
    case P::zoom:
        return QStringLiteral("\\fscx0\\fscy0");
    case P::pop:
        return scaleTags(1.2 * s.scaleX, 1.2 * s.scaleY);
    case P::blur:
        return QStringLiteral("\\blur20");
    case P::wipe:
        // A zero-width clip that entranceTransform widens to the full play width, revealing the
        // line from left to right.
        return QStringLiteral("\\clip(0,0,0,") + clipSize(in.info->playResY) + u')';
    case P::spin:
        // Spin starts one full turn behind the style's angle, at zero scale.
        return QStringLiteral("\\frz") + num(s.angle - 360) + QStringLiteral("\\fscx0\\fscy0");
    case P::flip:
        return QStringLiteral("\\fry90");
    case P::tracking:
        return QStringLiteral("\\fsp") + num(s.spacing + 40);
    default:
        return {};
    }
}

QString entranceTransform(const GeneratedTagsInput &in)
{
    const AssStyle &s = *in.style;
    const qint64 i = in.inMs;
    switch (in.spec.inPreset) {
    case P::zoom:
    case P::pop:
        return transform(0, i, scaleTags(s.scaleX, s.scaleY));
    case P::blur:
        return transform(0, i, QStringLiteral("\\blur0"));
    case P::wipe:
        return transform(0,
                         i,
                         QStringLiteral("\\clip(0,0,") + clipSize(in.info->playResX) + u','
                             + clipSize(in.info->playResY) + u')');
    case P::spin:
        return transform(
            0, i, QStringLiteral("\\frz") + num(s.angle) + scaleTags(s.scaleX, s.scaleY));
    case P::flip:
        return transform(0, i, QStringLiteral("\\fry0"));
    case P::tracking:
        return transform(0, i, QStringLiteral("\\fsp") + num(s.spacing));
    default:
        return {};
    }
}

QString exitTransform(const GeneratedTagsInput &in)
{
    const AssStyle &s = *in.style;
    const qint64 d = in.lineMs;
    // t is when the exit begins: a 3000 ms line with outMs 500 starts its exit transforms at 2500.
    const qint64 t = d - in.outMs;
    switch (in.spec.outPreset) {
    case P::zoom:
        return transform(t, d, QStringLiteral("\\fscx0\\fscy0"));
    case P::pop:
        return transform(t, d, scaleTags(1.2 * s.scaleX, 1.2 * s.scaleY));
    case P::blur:
        return transform(t, d, QStringLiteral("\\blur20"));
    // The clip's left edge travels to the right edge, starting from the full clip that
    // generatedTags sets, so the line is hidden from left to right.
    case P::wipe: {
        const QString px = clipSize(in.info->playResX);
        return transform(t,
                         d,
                         QStringLiteral("\\clip(") + px + QStringLiteral(",0,") + px + u','
                             + clipSize(in.info->playResY) + u')');
    }
    default:
        return {};
    }
}

// Presets paired with an opacity fade; tracking fades only on the way in, and the exit switch has
// no tracking case.
bool fadesIn(P p)
{
    return p == P::fade || p == P::pop || p == P::blur || p == P::tracking;
}

bool fadesOut(P p)
{
    return p == P::fade || p == P::pop || p == P::blur;
}

} // namespace

QString generatedTags(const GeneratedTagsInput &in)
{
    const TransitionSpec &spec = in.spec;
    QString out;
    // Either side being a slide writes \an with the effective alignment, so the \move positions
    // are read in it.
    if (isSlide(spec.inPreset) || isSlide(spec.outPreset)) {
        const int alignment = TransitionEngine::effectiveAlignment(*in.body, *in.style);
        out += QStringLiteral("\\an") + integer(alignment) + slideMove(in, alignment);
    }
    // Fade in 400 ms with pop out 300 ms gives \fad(400,300); a blur entrance with no exit effect
    // gives \fad(400,0).
    const qint64 fadeIn = fadesIn(spec.inPreset) ? in.inMs : 0;
    const qint64 fadeOut = fadesOut(spec.outPreset) ? in.outMs : 0;
    if (fadeIn > 0 || fadeOut > 0)
        out += QStringLiteral("\\fad(") + integer(fadeIn) + u',' + integer(fadeOut) + u')';
    out += entranceStart(in);
    // A wipe exit needs a full clip to animate from; a wipe entrance already supplies its own
    // start clip and transform, so none is added here.
    if (spec.outPreset == P::wipe && spec.inPreset != P::wipe) {
        out += QStringLiteral("\\clip(0,0,") + clipSize(in.info->playResX) + u','
               + clipSize(in.info->playResY) + u')';
    }
    // The entrance transform precedes the exit one, matching their order in time.
    out += entranceTransform(in);
    out += exitTransform(in);
    return out;
}

} // namespace kolvane
