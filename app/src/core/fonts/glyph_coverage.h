#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kolvane {

// The code points the scanned fonts can draw, as inclusive (first, last)
// pairs, ascending and not overlapping.
class GlyphCoverage
{
public:
    GlyphCoverage() = default;
    explicit GlyphCoverage(QList<std::uint32_t> ranges)
        : m_ranges(std::move(ranges))
    {}

    [[nodiscard]] const QList<std::uint32_t> &ranges() const { return m_ranges; }
    [[nodiscard]] bool covers(char32_t codePoint) const;

    // The visible characters of a line's text that no font can draw, each
    // once, in order of first appearance. Override blocks are not text, and
    // the line-break and hard-space escapes are spaces.
    [[nodiscard]] QList<char32_t> missingCodePoints(const QString &text) const;
    [[nodiscard]] QStringList missingIn(const QString &text) const;

    // Spaces, controls, zero-width and variation characters: never "missing".
    [[nodiscard]] static bool isSkipped(char32_t codePoint);

private:
    QList<std::uint32_t> m_ranges;
};

} // namespace kolvane
