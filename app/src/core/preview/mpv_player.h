#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

struct mpv_handle;
struct mpv_render_context;

namespace kolvane {

// One decoded picture in "rgb0" (R, G, B, padding) rows of `stride` bytes.
struct VideoFrame
{
    QByteArray bytes;
    QSize size;
    int stride = 0;
};

// A video file played by libmpv and drawn through its software render API, so
// frames land in memory (the widget paints them; the command line saves them).
// Lives on one thread; libmpv's callbacks only post back to it.
class MpvPlayer : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        bool audio = true; // false: no audio output at all
    };

    explicit MpvPlayer(Options options, QObject *parent = nullptr);
    // Frees the render context before the handle, as libmpv requires.
    ~MpvPlayer() override;

    // Starts loading; ends in initialised() or failed(). Paused, no looping.
    void open(const QString &path);

    [[nodiscard]] bool isInitialised() const { return m_initialised; }
    // Absent when the file has no known length.
    [[nodiscard]] std::optional<std::chrono::microseconds> duration() const;
    [[nodiscard]] std::optional<std::chrono::microseconds> position() const;
    [[nodiscard]] QSize videoSize() const { return m_videoSize; }
    [[nodiscard]] bool isPlaying() const;

    void play();
    void pause();
    bool setLooping(bool on);
    // Exact seek to the frame at `target`; seekDone() follows when the frame is there.
    bool seek(std::chrono::microseconds target);
    // The current picture scaled into `size`, kept in its aspect ratio.
    [[nodiscard]] VideoFrame renderFrame(QSize size);
    // True when a new picture is ready since the last render.
    [[nodiscard]] bool takeNewFrame();

signals:
    void initialised();
    void failed(const QString &error);
    void frameReady();
    void seekDone();

private:
    void drainEvents();
    void markInitialised();
    [[nodiscard]] QString lastError(int code) const;

    Options m_options;
    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_render = nullptr;
    bool m_initialised = false;
    bool m_loaded = false;
    QSize m_videoSize;
};

} // namespace kolvane
