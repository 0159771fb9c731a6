#pragma once

#include "core/ass/ass_model.h"

#include <QString>

namespace kolvane {

class EditorTexts;

// The three lines the editor opens with, in the texts' language; `language`
// goes into the script info.
[[nodiscard]] AssDocument demoDocument(const EditorTexts &texts, const QString &language);

} // namespace kolvane
