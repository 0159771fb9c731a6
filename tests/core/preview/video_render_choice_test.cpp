/*
 * Checks chooseVideoRenderApi against a table of requested API, Qt platform name, whether a GL
 * context works and an override word. The rows expect OpenGL only on a screen platform where the
 * context probe succeeds. The probe is a lambda that records that it ran, so the test can also
 * require that it never runs when software was requested and no "opengl" override asks for it.
 */
#include "core/preview/video_render_choice.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// One row: the chooser's four inputs, then the API it should return.
struct Case
{
    VideoRenderApi requested;
    const char *platform;
    bool glWorks;
    const char *override;
    VideoRenderApi expected;
};

TEST(VideoRenderChoiceTest, OpenGlOnlyWhereAskedForAndAContextWorksOnScreen)
{
    using enum VideoRenderApi;
    const Case cases[] = {
        {openGl, "xcb", true, "", openGl},
        {openGl, "wayland", true, "", openGl},
        {openGl, "xcb", false, "", software},      // no GL driver
        {openGl, "offscreen", true, "", software}, // tests
        {openGl, "minimal", true, "", software},
        {software, "xcb", true, "", software},
        {openGl, "xcb", true, "software", software},
        {software, "xcb", true, "opengl", openGl},
        {software, "xcb", false, "opengl", software}, // forced, but nothing to draw with
        {openGl, "xcb", true, "vulkan", openGl},      // unknown words change nothing
    };
    for (const Case &c : cases) {
        // Set by the probe lambda and reset for each row, so each row's check sees only its own
        // probe.
        bool asked = false;
        const VideoRenderApi api = chooseVideoRenderApi(
            c.requested,
            QLatin1String(c.platform),
            [&] {
                asked = true;
                return c.glWorks;
            },
            QLatin1String(c.override));
        // Platform and override are streamed so that a failing row can be told apart from the
        // others.
        EXPECT_EQ(api, c.expected) << c.platform << " " << c.override;
        // Probing a context costs: only when OpenGL is still possible.
        if (c.requested == software && QLatin1String(c.override) != QLatin1String("opengl")) {
            EXPECT_FALSE(asked) << c.platform;
        }
    }
}

} // namespace
} // namespace kolvane
