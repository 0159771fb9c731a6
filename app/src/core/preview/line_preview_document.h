#pragma once

#include "core/ass/ass_model.h"

#include <QString>

namespace kolvane {

// One line as a document of its own, for the detached render of the edit dialog.
struct LinePreviewDocument
{
    QString assText;
    int storageWidth = 0;
    int storageHeight = 0;
    qint64 timeMs = 0;
};

// Lines shorter than this (or ending before they start) are shown as this long.
inline constexpr AssTime kFallbackLineLength{2000};

// The moment the line's entrance has finished: 0 without one.
[[nodiscard]] qint64 previewTimeMs(const AssEvent &line);

// The line moved to 0 with its style and a copy of the script info.
[[nodiscard]] LinePreviewDocument
linePreviewDocument(const AssEvent &line, const AssStyle &style, const AssScriptInfo &info);

// PlayResX / PlayResY, or 16:9 when PlayResY is below 1.
[[nodiscard]] double linePreviewAspect(const AssScriptInfo &info);

} // namespace kolvane
