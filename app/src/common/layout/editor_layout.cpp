/*
 * Turns a window size into the editor's layout flags, the tab list and shown tab that follow from
 * them, and two free size helpers for the app bar title and the preview height.
 */
#include "common/layout/editor_layout.h"

#include "common/layout/responsive.h"

#include <algorithm>

namespace kolvane {

EditorLayout EditorLayout::forSize(QSizeF size)
{
    EditorLayout layout;
    layout.wide = Responsive::isWideSize(size);
    layout.rail = Responsive::useRailSize(size);
    layout.timelineWithPreview = Responsive::timelineWithPreviewSize(size);
    // A width of exactly 600 still counts as compact.
    layout.compactAppBar = size.width() <= 600;
    return layout;
}

QList<EditorTab> EditorLayout::visibleTabs() const
{
    if (timelineWithPreview)
        return {EditorTab::preview, EditorTab::list, EditorTab::style};
    return {EditorTab::preview, EditorTab::timeline, EditorTab::list, EditorTab::style};
}

EditorTab EditorLayout::shownTab(EditorTab current) const
{
    if (current == EditorTab::timeline && timelineWithPreview)
        return EditorTab::preview;
    return current;
}

AppBarTitleMode appBarTitleModeFor(double width)
{
    if (width >= 340)
        return AppBarTitleMode::logoAndName;
    if (width >= 40)
        return AppBarTitleMode::logo;
    return AppBarTitleMode::none;
}

int previewHeightFor(int available, int reserve)
{
    // Never below the minimum: with 300 available and the wide reserve of 268, the height is 80
    // rather than 32.
    return std::max(kMinPreviewHeight, available - reserve);
}

} // namespace kolvane
