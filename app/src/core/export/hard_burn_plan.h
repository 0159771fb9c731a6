#pragma once

#include "core/export/export_types.h"

#include <QString>

namespace kolvane {

class Preferences;

// The export choices remembered between runs.
class ExportPrefs
{
public:
    static constexpr const char *kFormatKey = "hardburn.format";
    static constexpr const char *kPresetKey = "hardburn.preset";
    static constexpr const char *kMethodKey = "hardburn.method";

    // Unknown or missing names give the defaults (MP4, standard).
    [[nodiscard]] static ExportOptions load(const Preferences *preferences);
    static void save(Preferences *preferences, const ExportOptions &options);
};

// Whether two paths name one file: absolute, normalised, links resolved where
// the files exist, and on Windows regardless of letter case.
[[nodiscard]] bool isSameFile(const QString &a, const QString &b);

// "42.5%  1.3x": the ratio with one decimal, then the speed when known.
[[nodiscard]] QString progressLabel(const FfmpegProgress &progress);
// The text table's key for a failure's code.
[[nodiscard]] const char *exportErrorKey(ExportErrorCode code);

} // namespace kolvane
