#pragma once

#include <QList>
#include <QString>

namespace kolvane {

// How the wide layout shares its room: the widths of the three columns
// (preview with timeline, list, style) as shares of the width, and the
// timeline's height in pixels. Kept as text in the preferences.
struct WorkspaceSplit
{
    static constexpr int kDefaultTimelineHeight = 220;
    static constexpr int kMinTimelineHeight = 160;

    // The list gets room for a line's times and its problem side by side.
    QList<int> columnShares{5, 4, 3};
    int timelineHeight = kDefaultTimelineHeight;

    // Text that does not read as a split gives the default one.
    [[nodiscard]] static WorkspaceSplit fromText(const QString &text);
    [[nodiscard]] QString toText() const;

    // The columns' widths for `total` pixels, in proportion to their shares.
    [[nodiscard]] QList<int> columnSizes(int total) const;
    // Widths the user dragged to become the new shares.
    void setColumnSizes(const QList<int> &sizes);
    // The timeline may grow to half the window's height, never below its minimum.
    [[nodiscard]] static int timelineHeightFor(int wanted, int windowHeight);

    friend bool operator==(const WorkspaceSplit &, const WorkspaceSplit &) = default;
};

} // namespace kolvane
