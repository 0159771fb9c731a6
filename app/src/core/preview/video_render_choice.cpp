#include "core/preview/video_render_choice.h"

namespace kolvane {

VideoRenderApi chooseVideoRenderApi(VideoRenderApi requested,
                                    const QString &platformName,
                                    const std::function<bool()> &openGlWorks,
                                    const QString &override)
{
    if (override == QLatin1String("software"))
        return VideoRenderApi::software;
    const bool wantsGl = requested == VideoRenderApi::openGl || override == QLatin1String("opengl");
    // The offscreen and minimal platforms draw into memory: a GL context
    // there, where one can be had, is never shown.
    const bool drawsOnScreen
        = platformName != QLatin1String("offscreen") && platformName != QLatin1String("minimal");
    return wantsGl && drawsOnScreen && openGlWorks() ? VideoRenderApi::openGl
                                                     : VideoRenderApi::software;
}

} // namespace kolvane
