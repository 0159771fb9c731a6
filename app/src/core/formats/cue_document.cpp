/*
 * Builds a document from cue events: the empty document's info with the given language, its
 * styles, and the events sorted by start.
 */
#include "core/formats/cue_document.h"

namespace kolvane {

AssDocument documentFromCues(AssEventList events, const QString &language)
{
    const AssDocument base = AssDocument::empty();
    auto info = std::make_shared<AssScriptInfo>(base.info());
    info->language = language;
    sortEventsByStart(events);
    return AssDocument(std::move(info), base.styles(), std::move(events));
}

} // namespace kolvane
