#pragma once

#include "core/export/ffmpeg_export_service.h"

namespace kolvane {

// The platform's save dialog for a video, over the active window.
class QtVideoSaveDialog final : public VideoSaveDialog
{
public:
    [[nodiscard]] std::optional<QString> saveVideo(const QString &title,
                                                   const QString &suggestedPath) override;
};

} // namespace kolvane
