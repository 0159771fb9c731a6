#pragma once

#include "core/ass/ass_inline.h"
#include "core/ass/ass_model.h"

#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QString>

#include <chrono>
#include <list>
#include <optional>

namespace kolvane {

// Parsed line texts, least recently used first out. Playback asks for the same
// few texts many times a second; the bound keeps long documents cheap.
class ParseCache
{
public:
    static constexpr int kCapacity = 256;

    [[nodiscard]] QList<TextSegment> get(const QString &text);
    [[nodiscard]] bool contains(const QString &text) const { return m_index.contains(text); }
    [[nodiscard]] int size() const { return int(m_index.size()); }

private:
    using Entry = std::pair<QString, QList<TextSegment>>;
    std::list<Entry> m_order; // front: least recently used
    QHash<QString, std::list<Entry>::iterator> m_index;
};

// The line drawn at `position`: among the lines covering it (both ends
// inclusive, comments skipped) the one starting last, the first in document
// order among equal starts.
[[nodiscard]] std::optional<AssEvent> approximateLine(const AssDocument &document,
                                                      std::chrono::microseconds position);

// One styled run as the toolkit draws it.
struct ApproximateRun
{
    QString text;
    QStringList families; // the font, then the fallbacks
    double pixelSize = 0;
    bool bold = false;
    bool italic = false;
    ArgbColor fill;
    double strokeWidth = 0; // 0: transparent in the outline layer
    ArgbColor stroke;
    double shadowDepth = 0; // 0: no drop shadow
    ArgbColor shadow;
};

enum class TextAlign { left, centre, right };

struct ApproximateBlock
{
    QList<ApproximateRun> runs;
    bool outlineLayer = false;
    std::optional<ArgbColor> box; // opaque box (border style 3)
    QMarginsF padding{12, 6, 12, 6};
    QMarginsF margins;
    TextAlign textAlign = TextAlign::centre;
    int horizontal = 0; // -1 left, 0 centre, 1 right
    int vertical = 1;   // -1 top, 0 middle, 1 bottom
};

inline constexpr double kApproximateFontScale = 0.58;
inline constexpr double kApproximateStrokeScale = 1.1;
inline constexpr double kApproximateShadowBlur = 1.5;

[[nodiscard]] TextAlign alignTextAlign(int alignment);
[[nodiscard]] ApproximateBlock
approximateBlock(const AssEvent &line, const AssStyle &style, const QList<TextSegment> &segments);

} // namespace kolvane
