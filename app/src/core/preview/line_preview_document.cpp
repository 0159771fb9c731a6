/*
 * Turns one subtitle line into a standalone ASS document for the edit dialog's preview, with the
 * time to render it at and the script's aspect ratio.
 */
#include "core/preview/line_preview_document.h"

#include "core/ass/ass_transitions.h"
#include "core/formats/ass/ass_generator.h"

namespace kolvane {

qint64 previewTimeMs(const AssEvent &line)
{
    const TransitionSpec spec = TransitionEngine::specOf(line.text());
    // A transition without a preset counts as zero length, so only a real entrance moves the
    // preview time.
    const qint64 inMs = spec.inPreset == TransitionPreset::none ? 0 : spec.inMs;
    const qint64 outMs = spec.outPreset == TransitionPreset::none ? 0 : spec.outMs;
    // Both lengths go to clampDurations with the line's duration in ms, and its entrance part is
    // the preview time.
    return TransitionEngine::clampDurations(inMs, outMs, line.duration().count()).inMs;
}

LinePreviewDocument
linePreviewDocument(const AssEvent &line, const AssStyle &style, const AssScriptInfo &info)
{
    AssTime length = line.duration();
    // Zero or negative durations become 2000 so the moved line still has a span to render.
    if (length < AssTime(1))
        length = kFallbackLineLength;
    // The line starts at 0 and names the given style, the only one the document holds.
    const AssEvent moved = line.copyWith({.start = AssTime(0), .end = length, .style = style.name});
    AssStyleMap styles;
    styles.insert(style);
    const AssDocument document(std::make_shared<const AssScriptInfo>(info.copy()), styles, {moved});
    return {AssGenerator::generate(document), info.playResX, info.playResY, previewTimeMs(moved)};
}

double linePreviewAspect(const AssScriptInfo &info)
{
    if (info.playResY < 1)
        return 16.0 / 9.0;
    // 1920 and 1080 give about 1.78.
    return double(info.playResX) / info.playResY;
}

} // namespace kolvane
