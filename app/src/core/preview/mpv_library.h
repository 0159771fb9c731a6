#pragma once

// The headers give the functions' types only: nothing links libmpv.
#include <mpv/client.h>
#include <mpv/render.h>

#include <QString>

namespace kolvane {

// Every libmpv function the player calls, by its name without "mpv_".
#define KOLVANE_MPV_FUNCTIONS(X)                                                                   \
    X(client_api_version)                                                                          \
    X(create)                                                                                      \
    X(initialize)                                                                                  \
    X(terminate_destroy)                                                                           \
    X(set_option_string)                                                                           \
    X(set_wakeup_callback)                                                                         \
    X(command_async)                                                                               \
    X(get_property)                                                                                \
    X(get_property_string)                                                                         \
    X(set_property)                                                                                \
    X(set_property_string)                                                                         \
    X(wait_event)                                                                                  \
    X(free)                                                                                        \
    X(error_string)                                                                                \
    X(render_context_create)                                                                       \
    X(render_context_set_update_callback)                                                          \
    X(render_context_free)                                                                         \
    X(render_context_render)                                                                       \
    X(render_context_update)                                                                       \
    X(render_context_get_info)                                                                     \
    X(get_time_us)

// libmpv, loaded at run time so that a machine without it still edits
// subtitles, only without video. Its functions are looked up by name once,
// all or none. The library is "mpv" of API version 2 under the platform's
// names for it, or exactly what KOLVANE_LIBMPV names (a path or a name; the
// tests point it at one that does not exist).
struct MpvLibrary
{
#define KOLVANE_MPV_MEMBER(name) decltype(&::mpv_##name) name = nullptr;
    KOLVANE_MPV_FUNCTIONS(KOLVANE_MPV_MEMBER)
#undef KOLVANE_MPV_MEMBER

    // The process's copy, loaded on the first call from any thread; null when
    // the library, one of its functions or its API version is missing.
    [[nodiscard]] static const MpvLibrary *get();
    // Why get() is null; empty when it is not.
    [[nodiscard]] static QString loadError();
};

} // namespace kolvane
