#pragma once

#include "core/fonts/font_registry.h"

namespace kolvane {

// What the font picker lists for a search text.
struct FontPickerSections
{
    enum class Id { imported, system, free };
    struct Section
    {
        Id id;
        QList<FontFamilyInfo> families;
        bool scanningRow = false; // system fonts are still being looked for
    };

    QList<Section> sections; // in display order; empty ones left out
    bool noMatch = false;    // nothing matches and nothing more will come

    [[nodiscard]] static FontPickerSections of(const FontRegistry &registry, const QString &query);
    [[nodiscard]] static QString idName(Id id); // "imported", "system", "free"
};

// The current family is marked ignoring case and surrounding spaces.
[[nodiscard]] bool isCurrentFamily(const QString &family, const QString &current);

} // namespace kolvane
