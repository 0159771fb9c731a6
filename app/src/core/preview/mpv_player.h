#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

struct mpv_handle;
struct mpv_render_context;

namespace kolvane {

struct MpvLibrary;

// One decoded picture in "rgb0" (R, G, B, padding) rows of `stride` bytes.
struct VideoFrame
{
    QByteArray bytes;
    QSize size;
    int stride = 0;
};

// How libmpv draws the pictures: into memory, or into an OpenGL framebuffer.
enum class VideoRenderApi { software, openGl };

// A video file played by libmpv through its render API. The software API lands
// frames in memory (the widget paints them; the command line saves them); the
// OpenGL API draws into the framebuffer of the caller's context.
// Lives on one thread; libmpv's callbacks only post back to it.
class MpvPlayer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        bool audio = true; // false: no audio output at all
        VideoRenderApi render = VideoRenderApi::software;
        // Where the file opens: its first picture is the exact one at this time.
        std::optional<std::chrono::microseconds> start{};
    };

    // Makes the OpenGL context that the renderer lives in current (true) or
    // releases it again (false).
    using GlCurrent = std::function<void(bool)>;
    using GlProcAddress = void *(*)(void *context, const char *name);

    // Loads libmpv now, once per process, rather than with the first player;
    // the reason when it cannot be loaded.
    [[nodiscard]] static std::optional<QString> loadBackend();

    explicit MpvPlayer(Options options, QObject *parent = nullptr);
    // Frees the render context before the handle, as libmpv requires.
    ~MpvPlayer() override;

    // OpenGL only, before open() and with the context current: libmpv picks
    // no video output for a file loaded without a renderer. False on failure.
    [[nodiscard]] bool
    createGlRenderer(GlProcAddress procAddress, void *procContext, GlCurrent makeCurrent);
    // Frees the renderer (with its context made current for OpenGL). The
    // OpenGL owner calls this before its context goes away.
    void freeRenderer();
    [[nodiscard]] bool hasRenderer() const { return m_render != nullptr; }
    [[nodiscard]] VideoRenderApi renderApi() const { return m_options.render; }

    // False when libmpv is missing or refused to start: open() then fails.
    [[nodiscard]] bool isStarted() const { return m_mpv != nullptr; }
    // Starts loading; ends in initialised() or failed(). Paused, no looping.
    void open(const QString &path);

    [[nodiscard]] bool isInitialised() const { return m_initialised; }
    // Absent when the file has no known length.
    [[nodiscard]] std::optional<std::chrono::microseconds> duration() const;
    [[nodiscard]] std::optional<std::chrono::microseconds> position() const;
    [[nodiscard]] QSize videoSize() const { return m_videoSize; }
    // How long one picture stays on screen; absent when the file does not say.
    [[nodiscard]] std::optional<std::chrono::microseconds> frameDuration() const;
    [[nodiscard]] bool isPlaying() const;
    // Frames per second; absent when the file does not say.
    [[nodiscard]] std::optional<double> frameRate() const;
    // Playback speed; the audio keeps its pitch.
    bool setSpeed(double speed);

    void play();
    void pause();
    bool setLooping(bool on);
    // Exact seek to the frame at `target`; seekDone() follows when the frame is there.
    bool seek(std::chrono::microseconds target);
    // The current picture scaled into `size`, kept in its aspect ratio.
    [[nodiscard]] VideoFrame renderFrame(QSize size);
    // OpenGL: draws the current picture over the whole framebuffer `fbo` of
    // `size` pixels, with its context current.
    void renderGl(int fbo, QSize size);
    // When the picture waiting to be drawn is due on screen, and the time now,
    // on libmpv's clock; absent when none waits or the player does not say.
    struct PictureDue
    {
        std::chrono::microseconds due;
        std::chrono::microseconds now;
    };
    [[nodiscard]] std::optional<PictureDue> nextPictureDue() const;
    // True when a new picture is ready since the last render.
    [[nodiscard]] bool takeNewFrame();

signals:
    void initialised();
    void failed(const QString &error);
    void frameReady();
    void seekDone();

private:
    void watchRenderer();
    void drainEvents();
    void markInitialised();
    [[nodiscard]] QString lastError(int code) const;

    Options m_options;
    const MpvLibrary *m_lib = nullptr; // null without libmpv
    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_render = nullptr;
    GlCurrent m_glCurrent;
    bool m_initialised = false;
    bool m_loaded = false;
    QSize m_videoSize;
};

} // namespace kolvane
