#pragma once

namespace kolvane {

class FontsController;
class SubtitleListWidget;

// Gives the list's rows their missing-glyph line from the fonts' coverage,
// and renews it whenever a scan changes what can be drawn.
void watchMissingGlyphs(SubtitleListWidget &list, FontsController &fonts);

} // namespace kolvane
