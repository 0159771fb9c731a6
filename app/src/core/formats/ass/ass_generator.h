#pragma once

#include "core/ass/ass_model.h"

namespace kolvane {

// Writes a document in one fixed layout, each line ending with a line feed.
//
// Reading the written text gives the document back field for field, except:
// - script info: WrapStyle keeps its integer part; "original script" is not
//   written; comments come first in the section;
// - events: new ids; times cut to whole centiseconds, and raised to zero when
//   below it; every hard break ("\N", line feed, carriage return) comes back
//   as a line feed; trailing white space of a text is lost;
// - kept sections: trailing empty lines are lost.
class AssGenerator
{
public:
    [[nodiscard]] static QString generate(const AssDocument &document);
};

} // namespace kolvane
