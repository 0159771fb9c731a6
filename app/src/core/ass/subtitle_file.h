#pragma once

#include "core/ass/ass_model.h"

#include <QByteArrayView>

namespace kolvane {

// A subtitle file's bytes to a document: decoded in any common encoding, then
// converted from SubRip when the lower-cased file name ends in ".srt" and read
// as ASS otherwise. Pure; never fails.
[[nodiscard]] AssDocument readSubtitleBytes(QByteArrayView bytes,
                                            const QString &fileName,
                                            bool turkish,
                                            const QString &uiLanguage);

[[nodiscard]] bool isSrtFileName(const QString &fileName);

} // namespace kolvane
