#pragma once

#include <QString>

class QWidget;

namespace kolvane {

struct AppThemeData;

// The looks the theme gives single widgets beyond the application's style
// sheet. A widget names its look and never writes colours or style sheets:
//
//     applyThemeStyle(*divider, ThemeStyle::divider);
//
// Several looks select children by object name (noted below); the widget
// sets those names.
enum class ThemeStyle {
    none, // the application's look only
    // Panes and their parts
    divider,           // a 1 px rule between groups
    thinScrollBars,    // arrowless 6 px bars for everything inside
    styleEditorScroll, // see-through scroll area around #style-editor-content
    countChip,         // a rounded primary label: "3 selected"
    compactTonal,      // a tonal button 32 px high
    underlineTabs,     // #style-tabs: checkable buttons underlined when checked
    joinedToggles,     // #format-toggles: square checkable buttons side by side
    alignmentMenu,     // #alignment-menu: the popup grid of positions
    warningText,       // a label in the warning colour
    // Lists and empty states
    filledButton,      // the filled look, also inside see-through parents
    emptyStateTitle,   // white
    emptyStateMessage, // dimmed white
    emptyStateScroll,  // see-through #emptyStateScroll and #emptyStateContent
    transparentScroll, // a see-through scroll area and the page it shows
    // Preview, status and timeline
    previewBox,       // #edit-preview: the black rounded box of a line preview
    videoTime,        // white text over the video
    videoPlayButton,  // a round dark button over the video
    approximateChip,  // a small brown rounded note over the video
    statusText,       // dimmed status message
    timelineTime,     // the timeline's clock text
    timelineScroller, // a see-through area with a 3 px horizontal bar
    nudgeButton,      // a seed-coloured square icon button
    selectionChip,    // #timeline-selection-chip: a faint rounded plate
    // Dialogs and fields
    progressBar,      // a thin rounded bar in the primary colour
    segmentedButtons, // buttons #first, #middle, #last joined into one control
    fieldError,       // a line edit outlined in the error colour
};

// The style sheet of `style` in `theme`; empty for looks the palette gives.
[[nodiscard]] QString themeStyleSheet(ThemeStyle style, const AppThemeData &theme);

// Gives `widget` the look of `style` in the dark theme, replacing any look it
// had from here before (ThemeStyle::none takes it away).
void applyThemeStyle(QWidget &widget, ThemeStyle style);

} // namespace kolvane
