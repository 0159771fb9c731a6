#pragma once

#include "core/ass/ass_model.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

// Older versions kept transitions in the Effect column: "Fade(in,out)", which
// the comma splits across Effect and Text, or "SlideUp;ms", "SlideDown;ms",
// "Zoom;ms". These become today's transition markers.
class LegacyTransitionRepair
{
public:
    struct Result
    {
        AssEventList events; // in document order
        int repaired = 0;
    };

    [[nodiscard]] static Result run(const AssDocument &document);

    // The repaired line, or nothing when it holds no old transition.
    [[nodiscard]] static std::optional<AssEvent>
    repair(const AssEvent &event, const AssStyle &style, const AssScriptInfo &info);
};

// Alias font name ("Custom_" + sanitised file name) to real family name.
using FontAliasMap = QHash<QString, QString>;

// Older versions referred to imported fonts by private "Custom_" aliases; this
// puts the fonts' family names in their place, in styles and in \fn tags.
class CustomFontAliasMigration
{
public:
    struct Result
    {
        AssStyleMap styles; // same names, same order
        AssEventList events;
        int replaced = 0;
    };

    [[nodiscard]] static Result run(const AssDocument &document, const FontAliasMap &aliases);

    // The alias an older version gave the font file at `fileName`: "Custom_"
    // and the base name without extension, every character other than A-Z,
    // a-z and 0-9 replaced by "_".
    [[nodiscard]] static QString aliasFor(const QString &fileName);
};

// Both repairs on one document, as done right after it is opened.
struct OpenRepairResult
{
    AssDocument document;
    int transitionLines = 0;
    int fontNames = 0;

    [[nodiscard]] bool changed() const { return transitionLines > 0 || fontNames > 0; }
};

[[nodiscard]] OpenRepairResult repairOpenedDocument(const AssDocument &document,
                                                    const FontAliasMap &aliases);

} // namespace kolvane
