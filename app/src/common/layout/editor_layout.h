#pragma once

#include <QList>
#include <QSizeF>

namespace kolvane {

// The tabs of the narrow layouts, in their order.
enum class EditorTab { preview, timeline, list, style };

// What the editor screen shows for a window size. Pure, so every size rule
// is testable without a window.
struct EditorLayout
{
    bool wide = false;                // three columns, no tabs
    bool rail = false;                // narrow: side rail (else a bottom bar)
    bool timelineWithPreview = false; // narrow: the timeline sits under the preview
    bool compactAppBar = false;       // import/export ASS move to the overflow menu

    [[nodiscard]] static EditorLayout forSize(QSizeF windowSize);

    // The tabs the switcher offers.
    [[nodiscard]] QList<EditorTab> visibleTabs() const;
    // The tab shown for the chosen one: the timeline lives on the preview tab
    // while it sits under the preview. The choice itself is kept.
    [[nodiscard]] EditorTab shownTab(EditorTab current) const;

    bool operator==(const EditorLayout &) const = default;
};

// How much of the app bar title fits in `width` logical pixels.
enum class AppBarTitleMode { none, logo, logoAndName };
[[nodiscard]] AppBarTitleMode appBarTitleModeFor(double width);

// The reserved heights under the preview: playback bar, timeline, gaps.
inline constexpr int kWidePreviewReserve = 64 + 180 + 24;
inline constexpr int kNarrowPreviewReserve = 212;
inline constexpr int kMinPreviewHeight = 80;
[[nodiscard]] int previewHeightFor(int available, int reserve);

} // namespace kolvane
