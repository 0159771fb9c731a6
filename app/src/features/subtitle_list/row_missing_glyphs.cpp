#include "features/subtitle_list/row_missing_glyphs.h"

#include "core/fonts/fonts_controller.h"
#include "features/subtitle_list/subtitle_list_widget.h"

#include <memory>

namespace kolvane {

void watchMissingGlyphs(SubtitleListWidget &list, FontsController &fonts)
{
    auto apply = [&list, &fonts] {
        const std::optional<GlyphCoverage> &glyphs = fonts.state().glyphs;
        if (!glyphs) {
            list.setMissingGlyphs({});
            return;
        }
        list.setMissingGlyphs(
            [coverage = *glyphs](const QString &text) { return coverage.missingCodePoints(text); });
    };
    // Only a new coverage renews the rows (and their cached warnings).
    auto last = std::make_shared<std::optional<QList<std::uint32_t>>>();
    auto renew = [apply, last, &fonts] {
        const std::optional<GlyphCoverage> &glyphs = fonts.state().glyphs;
        std::optional<QList<std::uint32_t>> ranges;
        if (glyphs)
            ranges = glyphs->ranges();
        if (ranges == *last)
            return;
        *last = ranges;
        apply();
    };
    QObject::connect(&fonts, &FontsController::changed, &list, renew);
    renew(); // sets the rows' warnings once when a coverage is known already
}

} // namespace kolvane
