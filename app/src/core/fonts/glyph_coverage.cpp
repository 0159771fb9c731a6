/*
 * Answers which code points the scanned fonts draw, from a flat list of inclusive range pairs. It
 * lists the characters of subtitle text that none of them covers, after removing override blocks
 * and turning the \N, \n and \h escapes into spaces.
 */
#include "core/fonts/glyph_coverage.h"

#include "core/ass/override_blocks.h"

#include <QRegularExpression>
#include <QSet>

namespace kolvane {

bool GlyphCoverage::isSkipped(char32_t c)
{
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || (c >= 0x200B && c <= 0x200F)
           || (c >= 0x2028 && c <= 0x202F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x3000
           || c == 0xFEFF;
}

bool GlyphCoverage::covers(char32_t codePoint) const
{
    // Binary search over the pairs: the last pair whose first is <= the point.
    qsizetype low = 0;
    // high counts pairs, not entries. Example with ranges {0x41,0x5A, 0x61,0x7A}: for 0x62 the
    // loop ends with low 2, and 0x62 <= 0x7A, so it is covered. For 0x5B low ends at 1, and 0x5B >
    // 0x5A, so it is not covered.
    qsizetype high = m_ranges.size() / 2;
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (m_ranges[mid * 2] <= codePoint)
            low = mid + 1;
        else
            high = mid;
    }
    // low 0 means the point lies below every first, or the list is empty.
    return low > 0 && codePoint <= m_ranges[(low - 1) * 2 + 1];
}

QList<char32_t> GlyphCoverage::missingCodePoints(const QString &text) const
{
    static const QRegularExpression escapes(QStringLiteral("\\\\[Nnh]"));
    QString plain = text;
    plain.remove(overrideBlockPattern());
    plain.replace(escapes, QStringLiteral(" "));

    QList<char32_t> missing;
    QSet<char32_t> reported;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        char32_t c = plain.at(i).unicode();
        // A high surrogate followed by a low one is combined and both units are consumed. A lone
        // surrogate is checked as its own unit.
        if (QChar::isHighSurrogate(c) && i + 1 < plain.size() && plain.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(plain.at(i), plain.at(i + 1));
            ++i;
        }
        // reported keeps each character to one entry, while missing keeps the order of first
        // appearance.
        if (isSkipped(c) || covers(c) || reported.contains(c))
            continue;
        reported.insert(c);
        missing.append(c);
    }
    return missing;
}

QStringList GlyphCoverage::missingIn(const QString &text) const
{
    QStringList characters;
    for (const char32_t c : missingCodePoints(text)) {
        // A lone surrogate stays the one unit it was.
        characters.append(c > 0xFFFF ? QString::fromUcs4(&c, 1) : QString(QChar(char16_t(c))));
    }
    return characters;
}

} // namespace kolvane
