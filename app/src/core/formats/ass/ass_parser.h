#pragma once

#include "core/ass/ass_model.h"

namespace kolvane {

// Reads ASS text (already decoded) into a document. Lenient: never fails,
// reads fields by position and gives whatever does not read its default.
// The script info's comment lines and the sections it does not know are
// kept for the writer.
class AssParser
{
public:
    [[nodiscard]] static AssDocument parse(QStringView text);
    // Whether the text is a script at all: parse reads anything, so a file
    // with none of the sections it knows is to be refused before reading.
    [[nodiscard]] static bool looksLikeAss(QStringView text);
};

} // namespace kolvane
