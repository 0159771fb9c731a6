#include "core/editor/edits/text_split.h"

#include <QList>

#include <cmath>
#include <limits>

namespace kolvane::edits {
namespace {

// A line break counts as this much nearer than a space.
constexpr double kLineBreakBonus = 0.15;

struct Break
{
    qsizetype from = 0; // the break's first character in the text
    qsizetype to = 0;   // just after it
    qsizetype readableBefore = 0;
    bool lineBreak = false;
};

// Where the override block starting at `at` ends (after its "}"), or -1 when
// the "{" is plain text.
qsizetype blockEnd(const QString &text, qsizetype at)
{
    const qsizetype close = text.indexOf(u'}', at + 1);
    return close < 0 ? -1 : close + 1;
}

bool isHardBreakAt(const QString &text, qsizetype i)
{
    return text[i] == u'\\' && i + 1 < text.size() && (text[i + 1] == u'N' || text[i + 1] == u'n');
}

qsizetype leadingTagsEnd(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u'{') {
        const qsizetype end = blockEnd(text, at);
        if (end < 0)
            break;
        at = end;
    }
    return at;
}

// The breaks of the text and its count of readable characters.
QList<Break> breaksOf(const QString &text, qsizetype &readable)
{
    QList<Break> breaks;
    readable = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'{') {
            if (const qsizetype end = blockEnd(text, i); end > 0) {
                i = end;
                continue;
            }
        }
        const bool hard = isHardBreakAt(text, i) || text[i] == u'\n';
        if (!hard && !text[i].isSpace()) {
            ++readable;
            ++i;
            continue;
        }
        // One break takes every space and line break standing together.
        Break gap{.from = i, .to = i, .readableBefore = readable};
        while (gap.to < text.size()) {
            if (isHardBreakAt(text, gap.to)) {
                gap.lineBreak = true;
                gap.to += 2;
            } else if (text[gap.to] == u'\n') {
                gap.lineBreak = true;
                ++gap.to;
            } else if (text[gap.to].isSpace()) {
                ++gap.to;
            } else {
                break;
            }
        }
        breaks.append(gap);
        readable += 1;
        i = gap.to;
    }
    return breaks;
}

} // namespace

std::pair<QString, QString> splitTextAt(const QString &text, double share)
{
    qsizetype readable = 0;
    const QList<Break> breaks = breaksOf(text, readable);
    const Break *best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (const Break &gap : breaks) {
        // A break before the first word or after the last cuts nothing off.
        if (gap.readableBefore == 0 || gap.readableBefore + 1 >= readable)
            continue;
        double distance = std::abs(double(gap.readableBefore) / double(readable) - share);
        if (gap.lineBreak)
            distance -= kLineBreakBonus;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &gap;
        }
    }
    if (!best)
        return {text, text};
    const QString leading = text.left(leadingTagsEnd(text));
    return {text.left(best->from), leading + text.mid(best->to)};
}

} // namespace kolvane::edits
