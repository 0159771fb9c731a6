#pragma once

#include "core/ass/ass_model.h"

namespace kolvane {

// Writes a document in one fixed layout, each line ending with a line feed.
class AssGenerator
{
public:
    [[nodiscard]] static QString generate(const AssDocument &document);
};

} // namespace kolvane
