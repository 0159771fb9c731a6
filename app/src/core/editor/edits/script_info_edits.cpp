/*
 * Builds a document that keeps the styles, lines and raw sections of the given one but holds a
 * copy of `info` as its script info.
 */
#include "core/editor/edits/script_info_edits.h"

#include <memory>

namespace kolvane::edits {

std::optional<EditResult>
replaceScriptInfo(const AssDocument &document, const AssScriptInfo &info, const QString &label)
{
    // An info equal to the current one yields no edit at all.
    if (info == document.info())
        return std::nullopt;
    return EditResult{.document = AssDocument(std::make_shared<const AssScriptInfo>(info),
                                              document.styles(),
                                              document.events(),
                                              document.rawSections()),
                      .label = label};
}

} // namespace kolvane::edits
