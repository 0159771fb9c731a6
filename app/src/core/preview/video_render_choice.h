#pragma once

#include "core/preview/mpv_player.h"

#include <QString>

#include <functional>

namespace kolvane {

// Which way the preview asks libmpv to draw. OpenGL when it is asked for and
// the platform has a working context; the software API otherwise (offscreen
// platforms, no GL driver); `openGlWorks` is asked only when it matters. `override` is "software"
// or "opengl" to force one way (from KOLVANE_VIDEO_RENDER), anything else leaves the choice open.
[[nodiscard]] VideoRenderApi chooseVideoRenderApi(VideoRenderApi requested,
                                                  const QString &platformName,
                                                  const std::function<bool()> &openGlWorks,
                                                  const QString &override = {});

} // namespace kolvane
