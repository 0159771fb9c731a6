/*
 * Maps the export enums to and from their text names, and to FFmpeg muxer names and x264 settings,
 * by indexing arrays with the enum's value. Lookup by name scans the same arrays for an exact
 * match. Error codes get a printable form used in ExportException::toString.
 */
#include "core/export/export_types.h"

#include <array>

namespace kolvane {
namespace {

// Each array is indexed by the enum's underlying value, so its order must match the enum's
// declaration: index 1 of kMuxerNames is mkv's muxer, "matroska".
constexpr std::array kContainerNames{"mp4", "mkv", "mov"};
constexpr std::array kMuxerNames{"mp4", "matroska", "mov"};
constexpr std::array kPresetNames{"fast", "standard", "quality"};
constexpr std::array kMethodNames{"burn", "track"};
constexpr std::array kX264Presets{"veryfast", "medium", "slow"};
// Read with kX264Presets at the same index: fast is veryfast at CRF 23, quality is slow at CRF 17,
// where a lower CRF keeps more of the picture.
constexpr std::array kCrfs{23, 20, 17};
constexpr std::array kErrorNames{"fileNotFound",
                                 "invalidAss",
                                 "codecError",
                                 "cancelled",
                                 "unknown",
                                 "ffmpegMissing",
                                 "noSpace",
                                 "writeError",
                                 "notDelivered"};

// Returns the enum whose name equals `name` exactly, case included, so "MP4" finds nothing; the
// index found is cast straight to the enum.
template<typename Enum, std::size_t N>
std::optional<Enum> named(const std::array<const char *, N> &names, const QString &name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == QLatin1StringView(names[i]))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace

QString containerExtension(ExportContainer container)
{
    return QLatin1StringView(kContainerNames[static_cast<std::size_t>(container)]);
}

std::optional<ExportContainer> containerNamed(const QString &name)
{
    return named<ExportContainer>(kContainerNames, name);
}

QString containerMuxer(ExportContainer container)
{
    return QLatin1StringView(kMuxerNames[static_cast<std::size_t>(container)]);
}

QString presetName(ExportPreset preset)
{
    return QLatin1StringView(kPresetNames[static_cast<std::size_t>(preset)]);
}

std::optional<ExportPreset> presetNamed(const QString &name)
{
    return named<ExportPreset>(kPresetNames, name);
}

QString x264Preset(ExportPreset preset)
{
    return QLatin1StringView(kX264Presets[static_cast<std::size_t>(preset)]);
}

int presetCrf(ExportPreset preset)
{
    return kCrfs[static_cast<std::size_t>(preset)];
}

QString methodName(ExportMethod method)
{
    return QLatin1StringView(kMethodNames[static_cast<std::size_t>(method)]);
}

std::optional<ExportMethod> methodNamed(const QString &name)
{
    return named<ExportMethod>(kMethodNames, name);
}

QString exportErrorCodeText(ExportErrorCode code)
{
    // Gives for instance "ExportErrorCode.noSpace".
    return QStringLiteral("ExportErrorCode.")
           + QLatin1StringView(kErrorNames[static_cast<std::size_t>(code)]);
}

QString ExportException::toString() const
{
    QString text
        = QStringLiteral("ExportException(%1): %2").arg(exportErrorCodeText(code), message);
    // Details, when present, follow after a dash: "ExportException(ExportErrorCode.codecError):
    // FFmpeg failed - <log tail>".
    if (details)
        text += QStringLiteral(" - ") + *details;
    return text;
}

} // namespace kolvane
