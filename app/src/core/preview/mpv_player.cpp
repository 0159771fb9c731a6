#include "core/preview/mpv_player.h"

#include "core/preview/mpv_library.h"

#include <mpv/render_gl.h>

#include <QMetaObject>

#include <cmath>

namespace kolvane {
namespace {

constexpr int kRowAlignment = 64; // libmpv's fast path wants 64-byte rows

} // namespace

std::optional<QString> MpvPlayer::loadBackend()
{
    if (MpvLibrary::get())
        return std::nullopt;
    return MpvLibrary::loadError();
}

MpvPlayer::MpvPlayer(Options options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_lib(MpvLibrary::get())
{
    if (!m_lib)
        return;
    m_mpv = m_lib->create();
    if (!m_mpv)
        return;
    const auto setOption = [this](const char *name, const char *value) {
        m_lib->set_option_string(m_mpv, name, value);
    };
    setOption("vo", "libmpv");
    setOption("hwdec", "no");
    setOption("pause", "yes");
    setOption("idle", "yes");
    setOption("keep-open", "yes");
    setOption("hr-seek", "yes");
    // Random dithering would make every still frame differ from the decoded one.
    setOption("zimg-dither", "no");
    setOption("dither", "no");
    setOption("terminal", "no");
    setOption("input-default-bindings", "no");
    setOption("sub-auto", "no");
    setOption("sid", "no");                     // the subtitles come from the editor, not the file
    setOption("audio-pitch-correction", "yes"); // faster playback, same voices
    // A picture is handed over when it is due rather than 50 ms before, so
    // the position read while drawing it still names it (see PictureTime).
    setOption("video-timing-offset", "0");
    if (m_options.render == VideoRenderApi::software) {
        // The software path converts to the primaries of its RGB output (BT.709)
        // where the OpenGL path, other players and the exported file keep the
        // decoded colours: SD video (BT.601 primaries) came out orange-red and
        // yellow-green. Decode by the matrix only, as everywhere else.
        setOption("vf", "format=primaries=bt.709");
        // Each new picture is scaled on the UI thread here: a preview-sized
        // bilinear scale costs a fraction of the default Lanczos and keeps
        // playback within a display frame.
        setOption("zimg-scaler", "bilinear");
    }
    if (!m_options.audio)
        setOption("ao", "null");
    if (m_options.start) {
        const QByteArray seconds
            = QByteArray::number(double(m_options.start->count()) / 1e6, 'f', 6);
        setOption("start", seconds.constData());
    }
    if (m_lib->initialize(m_mpv) < 0) {
        m_lib->terminate_destroy(m_mpv);
        m_mpv = nullptr;
        return;
    }
    // libmpv calls these from its own threads: only post back here.
    m_lib->set_wakeup_callback(
        m_mpv,
        [](void *self) {
            QMetaObject::invokeMethod(
                static_cast<MpvPlayer *>(self), &MpvPlayer::drainEvents, Qt::QueuedConnection);
        },
        this);
    // The render context must exist before a file is loaded, or libmpv picks
    // no video output for it. The OpenGL one waits for its owner's context.
    if (m_options.render == VideoRenderApi::software) {
        mpv_render_param params[]
            = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
               {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (m_lib->render_context_create(&m_render, m_mpv, params) < 0)
            m_render = nullptr;
        watchRenderer();
    }
}

bool MpvPlayer::createGlRenderer(GlProcAddress procAddress,
                                 void *procContext,
                                 GlCurrent makeCurrent)
{
    if (!m_mpv || m_render || m_options.render != VideoRenderApi::openGl)
        return false;
    mpv_opengl_init_params gl{procAddress, procContext};
    mpv_render_param params[]
        = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
           {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
           {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (m_lib->render_context_create(&m_render, m_mpv, params) < 0) {
        m_render = nullptr;
        return false;
    }
    m_glCurrent = std::move(makeCurrent);
    watchRenderer();
    return true;
}

void MpvPlayer::watchRenderer()
{
    if (!m_render)
        return;
    // Called on libmpv's threads: only post back here, never call into libmpv.
    m_lib->render_context_set_update_callback(
        m_render,
        [](void *self) {
            QMetaObject::invokeMethod(
                static_cast<MpvPlayer *>(self), &MpvPlayer::frameReady, Qt::QueuedConnection);
        },
        this);
}

void MpvPlayer::freeRenderer()
{
    if (!m_render)
        return;
    if (m_glCurrent)
        m_glCurrent(true);
    m_lib->render_context_set_update_callback(m_render, nullptr, nullptr);
    m_lib->render_context_free(m_render);
    m_render = nullptr;
    if (m_glCurrent)
        m_glCurrent(false);
    m_glCurrent = {};
}

MpvPlayer::~MpvPlayer()
{
    freeRenderer();
    if (m_mpv) {
        m_lib->set_wakeup_callback(m_mpv, nullptr, nullptr);
        m_lib->terminate_destroy(m_mpv);
    }
}

void MpvPlayer::open(const QString &path)
{
    if (!m_mpv || !m_render) {
        const QString error
            = m_lib ? QStringLiteral("the video player could not be started")
                    : QStringLiteral("libmpv unavailable: ") + MpvLibrary::loadError();
        QMetaObject::invokeMethod(
            this, [this, error] { emit failed(error); }, Qt::QueuedConnection);
        return;
    }
    const QByteArray file = path.toUtf8();
    const char *args[] = {"loadfile", file.constData(), nullptr};
    const int code = m_lib->command_async(m_mpv, 0, args);
    if (code < 0) {
        const QString error = lastError(code);
        QMetaObject::invokeMethod(
            this, [this, error] { emit failed(error); }, Qt::QueuedConnection);
    }
}

std::optional<std::chrono::microseconds> MpvPlayer::duration() const
{
    double seconds = 0;
    if (!m_mpv || m_lib->get_property(m_mpv, "duration", MPV_FORMAT_DOUBLE, &seconds) < 0)
        return std::nullopt;
    return std::chrono::microseconds(qint64(seconds * 1e6));
}

std::optional<std::chrono::microseconds> MpvPlayer::position() const
{
    double seconds = 0;
    if (!m_mpv || m_lib->get_property(m_mpv, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0)
        return std::nullopt;
    // Rounded: 0.2 s is 199999.99... microseconds in binary, and a frame
    // truncated to before its own start would show the subtitles before it.
    return std::chrono::microseconds(std::llround(seconds * 1e6));
}

std::optional<std::chrono::microseconds> MpvPlayer::frameDuration() const
{
    const auto fps = frameRate();
    if (!fps)
        return std::nullopt;
    return std::chrono::microseconds(qint64(1e6 / *fps));
}

std::optional<double> MpvPlayer::frameRate() const
{
    double fps = 0;
    if (!m_mpv || m_lib->get_property(m_mpv, "container-fps", MPV_FORMAT_DOUBLE, &fps) < 0
        || fps <= 0)
        return std::nullopt;
    return fps;
}

bool MpvPlayer::setSpeed(double speed)
{
    return m_mpv && m_lib->set_property(m_mpv, "speed", MPV_FORMAT_DOUBLE, &speed) >= 0;
}

bool MpvPlayer::isPlaying() const
{
    int paused = 1;
    if (!m_mpv || m_lib->get_property(m_mpv, "pause", MPV_FORMAT_FLAG, &paused) < 0)
        return false;
    return !paused;
}

void MpvPlayer::play()
{
    int no = 0;
    if (m_mpv)
        m_lib->set_property(m_mpv, "pause", MPV_FORMAT_FLAG, &no);
}

void MpvPlayer::pause()
{
    int yes = 1;
    if (m_mpv)
        m_lib->set_property(m_mpv, "pause", MPV_FORMAT_FLAG, &yes);
}

bool MpvPlayer::setLooping(bool on)
{
    return m_mpv && m_lib->set_property_string(m_mpv, "loop-file", on ? "inf" : "no") >= 0;
}

bool MpvPlayer::seek(std::chrono::microseconds target)
{
    if (!m_mpv || !m_loaded)
        return false;
    const QByteArray seconds = QByteArray::number(double(target.count()) / 1e6, 'f', 6);
    const char *args[] = {"seek", seconds.constData(), "absolute+exact", nullptr};
    return m_lib->command_async(m_mpv, 0, args) >= 0;
}

VideoFrame MpvPlayer::renderFrame(QSize size)
{
    VideoFrame frame;
    if (!m_render || m_options.render != VideoRenderApi::software || size.width() <= 0
        || size.height() <= 0)
        return frame;
    frame.size = size;
    frame.stride = (size.width() * 4 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    frame.bytes = QByteArray(qsizetype(frame.stride) * size.height(), Qt::Uninitialized);
    int sw[2] = {size.width(), size.height()};
    size_t stride = size_t(frame.stride);
    int dontBlock = 0; // otherwise the caller waits up to a frame's display time
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, sw},
                                 {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char *>("rgb0")},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, frame.bytes.data()},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &dontBlock},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (m_lib->render_context_render(m_render, params) < 0)
        return {};
    return frame;
}

void MpvPlayer::renderGl(int fbo, QSize size)
{
    if (!m_render || m_options.render != VideoRenderApi::openGl)
        return;
    mpv_opengl_fbo target{fbo, size.width(), size.height(), 0};
    int flipY = 1; // OpenGL framebuffers count rows from the bottom
    int dontBlock = 0;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                 {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &dontBlock},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    m_lib->render_context_render(m_render, params);
}

std::optional<MpvPlayer::PictureDue> MpvPlayer::nextPictureDue() const
{
    if (!m_render)
        return std::nullopt;
    mpv_render_frame_info info{};
    const mpv_render_param param{MPV_RENDER_PARAM_NEXT_FRAME_INFO, &info};
    if (m_lib->render_context_get_info(m_render, param) < 0
        || !(info.flags & MPV_RENDER_FRAME_INFO_PRESENT) || info.target_time <= 0)
        return std::nullopt;
    // Documented in microseconds; some libmpv versions give nanoseconds.
    const int64_t now = m_lib->get_time_us(m_mpv);
    const int64_t due = info.target_time > now * 100 ? info.target_time / 1000 : info.target_time;
    return PictureDue{std::chrono::microseconds(due), std::chrono::microseconds(now)};
}

bool MpvPlayer::takeNewFrame()
{
    return m_render && (m_lib->render_context_update(m_render) & MPV_RENDER_UPDATE_FRAME);
}

void MpvPlayer::drainEvents()
{
    while (m_mpv) {
        const mpv_event *event = m_lib->wait_event(m_mpv, 0);
        switch (event->event_id) {
        case MPV_EVENT_NONE:
            return;
        case MPV_EVENT_FILE_LOADED: {
            m_loaded = true;
            char *vid = m_lib->get_property_string(m_mpv, "vid");
            const bool noVideo = !vid || qstrcmp(vid, "no") == 0;
            m_lib->free(vid);
            if (noVideo)
                markInitialised();
            break;
        }
        case MPV_EVENT_VIDEO_RECONFIG: {
            int64_t w = 0;
            int64_t h = 0;
            if (m_lib->get_property(m_mpv, "dwidth", MPV_FORMAT_INT64, &w) >= 0
                && m_lib->get_property(m_mpv, "dheight", MPV_FORMAT_INT64, &h) >= 0)
                m_videoSize = QSize(int(w), int(h));
            if (m_loaded)
                markInitialised();
            break;
        }
        case MPV_EVENT_PLAYBACK_RESTART:
            if (m_initialised)
                emit seekDone();
            break;
        case MPV_EVENT_END_FILE: {
            const auto *end = static_cast<const mpv_event_end_file *>(event->data);
            if (!m_initialised && end->reason == MPV_END_FILE_REASON_ERROR)
                emit failed(lastError(end->error));
            break;
        }
        default:
            break;
        }
    }
}

void MpvPlayer::markInitialised()
{
    if (m_initialised)
        return;
    m_initialised = true;
    emit initialised();
}

QString MpvPlayer::lastError(int code) const
{
    return QString::fromUtf8(m_lib->error_string(code));
}

} // namespace kolvane
