#include "core/preview/approximate_layout.h"

namespace kolvane {

QList<TextSegment> ParseCache::get(const QString &text)
{
    if (auto found = m_index.find(text); found != m_index.end()) {
        // splice moves the node to the back, the most recent end, without invalidating the
        // iterators stored in m_index.
        m_order.splice(m_order.end(), m_order, found.value());
        return m_order.back().second;
    }
    m_order.emplace_back(text, AssInlineParser::parse(text));
    m_index.insert(text, std::prev(m_order.end()));
    // Eviction follows insertion: the 257th distinct text pushes out the front entry, the one
    // unused longest.
    if (m_order.size() > std::size_t(kCapacity)) {
        m_index.remove(m_order.front().first);
        m_order.pop_front();
    }
    return m_order.back().second;
}

std::optional<AssEvent> approximateLine(const AssDocument &document,
                                        std::chrono::microseconds position)
{
    std::optional<AssEvent> kept;
    for (const AssEvent &event : document.events()) {
        // Both ends are inclusive, so an event ending exactly at position still counts.
        if (event.isComment() || event.start() > position || event.end() < position)
            continue;
        if (!kept || event.start() > kept->start())
            kept = event;
    }
    return kept;
}

TextAlign alignTextAlign(int alignment)
{
    switch (alignment) {
    case 1:
    case 4:
    case 7:
        return TextAlign::left;
    case 3:
    case 6:
    case 9:
        return TextAlign::right;
    default:
        return TextAlign::centre;
    }
}

namespace {

ApproximateRun runOf(const TextSegment &segment, const AssStyle &style)
{
    ApproximateRun run;
    run.text = segment.text;
    // The segment's font or the style's font comes first, then fixed fallbacks.
    run.families = {segment.fontName.value_or(style.fontName),
                    QStringLiteral("Roboto"),
                    QStringLiteral("Arial")};
    run.pixelSize = segment.fontSize.value_or(style.fontSize) * kApproximateFontScale;
    // Only -1 in the style counts as on; any other value, 1 included, means off unless the segment
    // overrides it.
    run.bold = segment.bold.value_or(style.bold == -1);
    run.italic = segment.italic.value_or(style.italic == -1);
    run.fill = segment.primaryColour.value_or(style.primaryColour);
    // Stroke and shadow are set only for border style 1; other styles keep zero width and depth.
    if (style.borderStyle == 1) {
        run.strokeWidth
            = std::max(0.0, segment.border.value_or(style.outline)) * kApproximateStrokeScale;
        run.stroke = segment.outlineColour.value_or(style.outlineColour);
        run.shadowDepth = std::max(0.0, segment.shadow.value_or(style.shadow));
        run.shadow = segment.backColour.value_or(style.backColour);
    }
    return run;
}

} // namespace

ApproximateBlock
approximateBlock(const AssEvent &line, const AssStyle &style, const QList<TextSegment> &segments)
{
    ApproximateBlock block;
    for (const TextSegment &segment : segments) {
        block.runs.append(runOf(segment, style));
        if (segment.border.value_or(0) > 0)
            block.outlineLayer = true;
    }
    // Replaces the flag set in the loop: with any border style other than 1 there is no outline
    // layer even if a segment sets a border.
    block.outlineLayer = style.borderStyle == 1 && (style.outline > 0 || block.outlineLayer);
    if (style.borderStyle == 3)
        block.box = style.outlineColour;
    // Style and line margins are added, then halved: a style marginV of 20 and a line marginV of
    // 10 give 15.
    const double vertical = (style.marginV + line.marginV()) * 0.5;
    block.margins = QMarginsF((style.marginL + line.marginL()) * 0.5,
                              vertical,
                              (style.marginR + line.marginR()) * 0.5,
                              vertical);
    // Values outside 1 to 9 fall back to 2, bottom centre.
    const int a = style.alignment >= 1 && style.alignment <= 9 ? style.alignment : 2;
    block.textAlign = alignTextAlign(a);
    // Alignment 6 gives horizontal (5 % 3) - 1 = 1, right, and vertical 0; alignment 7 gives -1
    // and -1, top left.
    block.horizontal = (a - 1) % 3 - 1;
    block.vertical = a >= 7 ? -1 : (a >= 4 ? 0 : 1);
    return block;
}

} // namespace kolvane
