#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace kolvane {

enum class ExportContainer : std::uint8_t { mp4, mkv, mov };
enum class ExportPreset : std::uint8_t { fast, standard, quality };
// Burned into a re-encoded picture, or added as a subtitle track beside the
// copied video and audio.
enum class ExportMethod : std::uint8_t { burn, track };

// The file extension, which is also the container's name.
[[nodiscard]] QString containerExtension(ExportContainer container);
[[nodiscard]] std::optional<ExportContainer> containerNamed(const QString &name);
// FFmpeg's name for the container's muxer.
[[nodiscard]] QString containerMuxer(ExportContainer container);
[[nodiscard]] QString presetName(ExportPreset preset);
[[nodiscard]] std::optional<ExportPreset> presetNamed(const QString &name);
// x264's own preset and the constant rate factor used with it.
[[nodiscard]] QString x264Preset(ExportPreset preset);
[[nodiscard]] int presetCrf(ExportPreset preset);
[[nodiscard]] QString methodName(ExportMethod method);
[[nodiscard]] std::optional<ExportMethod> methodNamed(const QString &name);

struct ExportOptions
{
    ExportContainer container = ExportContainer::mp4;
    ExportPreset preset = ExportPreset::standard;
    ExportMethod method = ExportMethod::burn;

    friend bool operator==(const ExportOptions &, const ExportOptions &) = default;
};

// The codes after `unknown` are ours, each fixed by the user in its own way:
// no FFmpeg program could be started; the destination's folder has too little
// room; writing there failed (disk full, read-only); the finished video could
// not be put in place and was kept beside it.
enum class ExportErrorCode : std::uint8_t {
    fileNotFound,
    invalidAss,
    codecError,
    cancelled,
    unknown,
    ffmpegMissing,
    noSpace,
    writeError,
    notDelivered,
};

[[nodiscard]] QString exportErrorCodeText(ExportErrorCode code);

// The one failure of the export. `message` is English, for logs; the user
// sees a translated text for `code` and the details.
struct ExportException
{
    ExportErrorCode code = ExportErrorCode::unknown;
    QString message;
    std::optional<QString> details{};
    // noSpace and writeError: the folder; notDelivered: the destination.
    QString where{};
    QString keptAt{};       // notDelivered: the finished video
    qint64 bytesNeeded = 0; // noSpace
    qint64 bytesFree = 0;   // noSpace

    [[nodiscard]] QString toString() const;
};

struct FfmpegProgress
{
    double ratio = 0.0;            // 0 to 1
    std::optional<double> speed{}; // multiple of real time; absent when unknown

    friend bool operator==(const FfmpegProgress &, const FfmpegProgress &) = default;
};

struct FfmpegRunResult
{
    bool success = false;
    bool cancelled = false;
    bool missing = false; // no FFmpeg program was found or it would not start
    QString logs;
};

using Milliseconds = std::chrono::milliseconds;

} // namespace kolvane
