/*
 * Plays the current video with a libmpv player and keeps it in step with the editor's playhead and
 * play state. Frames are drawn either through an OpenGL surface or, in software, as images this
 * widget paints. load() starts a player in m_loading, which becomes m_player once it reports
 * initialised with a usable duration; a generation counter makes callbacks from replaced loads do
 * nothing. While the video leads, a timer reports the player's time to the editor, and the
 * subtitle gate can hold each new picture until the subtitle layer is ready. The subtitle layer,
 * time label and play button are children stacked over the picture.
 */
#include "features/preview/video_preview.h"

#include "common/theme/icons.h"
#include "common/theme/theme_styles.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/log/dev_log.h"
#include "core/preview/layer_sizes.h"
#include "core/preview/preview_time.h"
#include "core/preview/video_render_choice.h"
#include "core/timing/timers.h"
#include "features/preview/mpv_gl_surface.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace kolvane {
namespace {

// The bytes are held in a heap QByteArray that the QImage deletes in its cleanup function, so the
// image outlives frame; empty bytes give a null image.
QImage wrapFrame(const VideoFrame &frame)
{
    if (frame.bytes.isEmpty())
        return {};
    auto *keeper = new QByteArray(frame.bytes);
    // rgb0: the padding byte is 0, so it must be read as "no alpha".
    return QImage(
        reinterpret_cast<const uchar *>(keeper->constData()),
        frame.size.width(),
        frame.size.height(),
        frame.stride,
        QImage::Format_RGBX8888,
        [](void *bytes) { delete static_cast<QByteArray *>(bytes); },
        keeper);
}

} // namespace

VideoPreview::VideoPreview(EditorController &editor,
                           Timers &timers,
                           CurrentLocalizations &l10n,
                           MpvPlayer::Options options,
                           QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_timers(timers)
    , m_l10n(l10n)
    , m_options(options)
    , m_throttle([this](std::chrono::microseconds target) { seek(target); }, timers)
    , m_playButton(new QToolButton(this))
    , m_timeLabel(new QLabel(this))
{
    // chooseVideoRenderApi may override the requested API, weighing the platform, whether OpenGL
    // works and an environment variable.
    m_options.render = chooseVideoRenderApi(
        options.render,
        QGuiApplication::platformName(),
        [] { return MpvGlSurface::openGlWorks(); },
        qEnvironmentVariable("KOLVANE_VIDEO_RENDER"));
    if (m_options.render == VideoRenderApi::openGl) {
        m_surface = new MpvGlSurface(this);
        // Hidden until a player is ready, and lowered so the overlays stay above it.
        m_surface->hide();
        m_surface->lower();
        connect(m_surface, &MpvGlSurface::attached, this, &VideoPreview::onSurfaceAttached);
        connect(m_surface, &MpvGlSurface::failed, this, &VideoPreview::fallBackToSoftware);
        connect(m_surface, &MpvGlSurface::picturePainted, this, &VideoPreview::picturePainted);
        // Moved to another window: the renderer went with the old context.
        connect(m_surface, &MpvGlSurface::contextLost, this, [this] { load(m_path); });
    }
    // A child, so that it stays over the OpenGL picture too.
    m_timeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyThemeStyle(*m_timeLabel, ThemeStyle::videoTime);
    m_timeLabel->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignBottom);
    m_timeLabel->setText(formatPreviewTime(m_playhead));
    m_playButton->setObjectName(QStringLiteral("preview-play"));
    m_playButton->setAutoRaise(true);
    m_playButton->setIconSize(QSize(22, 22));
    m_playButton->setFixedSize(36, 36);
    applyThemeStyle(*m_playButton, ThemeStyle::videoPlayButton);
    // The button only asks the editor; its icon changes when syncPlayState sees the new state.
    connect(m_playButton, &QToolButton::clicked, &m_editor, &EditorController::togglePlay);
    connect(&m_l10n, &CurrentLocalizations::changed, this, &VideoPreview::retranslate);
    retranslate();
}

VideoPreview::~VideoPreview()
{
    // Bumped first so any load callback that still arrives during the teardown below finds itself
    // stale.
    ++m_generation;
    m_positionTimer.reset();
    m_throttle.cancel();
    // Unlike release(), these resets delete the players at once.
    m_loading.reset();
    // No word to the editor here: this runs while the window, and with it the
    // editor's other listeners, is being torn down.
    m_player.reset();
}

void VideoPreview::setVideoPath(const std::optional<QString> &path)
{
    // The first call always loads; after that, only a changed path does.
    if (m_pathKnown && path == m_path)
        return;
    m_pathKnown = true;
    load(path);
}

void VideoPreview::load(const std::optional<QString> &path)
{
    // Each load gets a new generation; its callbacks carry it and return once it is stale.
    const quint64 generation = ++m_generation;
    m_path = path;
    m_pictureTime.reset();
    m_positionTimer.reset();
    m_throttle.cancel();
    release(m_loading);
    dropPlayer(true);
    // A missing, empty or non-file path leaves the pane empty with no duration, and no player is
    // made.
    if (!path || path->isEmpty() || !QFileInfo(*path).isFile()) {
        update();
        reportDuration(std::nullopt);
        return;
    }
    m_loading = std::make_unique<MpvPlayer>(m_options);
    MpvPlayer *player = m_loading.get();
    const QString file = *path;
    connect(player, &MpvPlayer::initialised, this, [this, generation, file] {
        onInitialised(generation, file);
    });
    connect(player, &MpvPlayer::failed, this, [this, generation, file](const QString &error) {
        if (generation != m_generation)
            return;
        release(m_loading);
        update();
        reportDuration(std::nullopt);
        m_editor.pause();
        emit loadFailed(file, error);
    });
    // Kept for onSurfaceAttached, which opens the file once the surface has made a renderer.
    m_loadingPath = file;
    // Without libmpv there is no renderer to make: open() says so at once,
    // rather than OpenGL taking the blame.
    if (m_surface && player->isStarted()) {
        m_surface->setGeometry(pictureRect().toAlignedRect());
        m_surface->attach(player); // opens once the renderer exists
    } else {
        player->open(file);
    }
}

void VideoPreview::onSurfaceAttached()
{
    // Only the player still loading, and only once it has a renderer, is opened.
    if (m_loading && m_loading->hasRenderer())
        m_loading->open(m_loadingPath);
}

void VideoPreview::fallBackToSoftware(const QString &error)
{
    qCWarning(logApp).noquote() << "video preview drawn in software: " + error;
    emit renderFallback(error);
    // This runs from the surface's own failed signal, so the surface is deleted later, not here.
    MpvGlSurface *surface = std::exchange(m_surface, nullptr);
    surface->hide();
    surface->deleteLater();
    m_options.render = VideoRenderApi::software;
    // Reloading the same path now takes the software route.
    load(m_path);
}

// Players are deleted from the event loop: a release may be decided inside
// one of the player's own signals, while it is still reading libmpv's events.
// An OpenGL renderer is freed at once, while its context surely exists.
void VideoPreview::release(std::unique_ptr<MpvPlayer> &player)
{
    if (!player)
        return;
    // Disconnecting first keeps its signals from reaching this object before the deferred
    // deletion.
    QObject::disconnect(player.get(), nullptr, this, nullptr);
    player->freeRenderer();
    player->pause();
    player.release()->deleteLater();
}

void VideoPreview::onInitialised(quint64 generation, const QString &path)
{
    if (generation != m_generation)
        return;
    // Taking it out of m_loading leaves the loading slot empty whichever branch follows.
    std::unique_ptr<MpvPlayer> player = std::move(m_loading);
    const auto duration = player->duration();
    // No duration, or 1 ms or less, counts as unusable: the editor is asked to remux the file for
    // preview instead.
    if (!duration || *duration <= std::chrono::milliseconds(1)) {
        release(player);
        update();
        reportDuration(std::nullopt);
        m_editor.remuxVideoForPreview(path);
        return;
    }
    // A refused loop or seek is only logged; the player is kept.
    if (!player->setLooping(true) || !player->seek(m_playhead))
        qCWarning(logApp).noquote() << "video setup failed for " + path + ": player refused";
    m_player = std::move(player);
    connect(m_player.get(), &MpvPlayer::frameReady, this, [this] { refreshPicture(); });
    // The frame a seek lands on is drawn even when the renderer's "new frame"
    // flag was already taken by an earlier refresh, which would keep the
    // picture from before the seek on screen.
    connect(m_player.get(), &MpvPlayer::seekDone, this, [this] { refreshPicture(true); });
    // From here the editor's clock follows the video; an unknown frame rate is reported as 0.
    m_editor.setVideoClock(true);
    m_editor.setVideoFrameRate(m_player->frameRate().value_or(0));
    reportDuration(duration);
    syncPlayState();
    placeLayer();
    if (m_surface) {
        m_surface->show();
        m_surface->setShowing(true);
    }
    // Draws the first frame without waiting for frameReady.
    refreshPicture();
}

void VideoPreview::dropPlayer(bool tellEditor)
{
    if (!m_player)
        return;
    release(m_player);
    if (m_surface)
        m_surface->hide();
    m_picture = QImage();
    update();
    placeLayer();
    followGate();
    // Only with tellEditor does the editor hear that the clock, frame rate and duration are gone.
    if (tellEditor) {
        m_editor.setVideoClock(false);
        m_editor.setVideoFrameRate(0);
        reportDuration(std::nullopt);
    }
}

void VideoPreview::reportDuration(std::optional<std::chrono::microseconds> duration)
{
    // After the current work: the editor may be in the middle of publishing.
    QPointer<EditorController> editor(&m_editor);
    // The QPointer turns the queued call into nothing if the editor is gone by then.
    QMetaObject::invokeMethod(
        this,
        [editor, duration] {
            if (editor)
                editor->setVideoDuration(duration);
        },
        Qt::QueuedConnection);
}

void VideoPreview::syncPlayState()
{
    // The button follows the editor's state even while there is no player.
    const bool playing = m_editor.state().isPlaying;
    m_playButton->setIcon(
        appIcon(playing ? QStringLiteral("pause") : QStringLiteral("play_arrow")));
    retranslate();
    if (!m_player)
        return;
    // Backwards, the player stands still and follows the playhead by seeks.
    if (playing && videoLeads()) {
        m_player->setSpeed(m_editor.state().playbackSpeed);
        if (!m_player->isPlaying())
            m_player->play();
        if (!m_positionTimer)
            m_positionTimer = m_timers.periodic(kPositionPeriod, [this] { reportPosition(); });
    } else {
        if (m_player->isPlaying())
            m_player->pause();
        m_positionTimer.reset();
    }
    // Whether the video leads decides whether subtitles follow its frames, so the gate is
    // rechecked.
    followGate();
}

void VideoPreview::setSubtitleGate(SubtitleGate gate)
{
    m_gate = std::move(gate);
    followGate();
}

void VideoPreview::followGate()
{
    const bool gated = m_player && videoLeads() && m_gate.showAt;
    if (gated == m_gated)
        return;
    m_gated = gated;
    if (m_gate.follow) {
        const auto frame = m_player ? m_player->frameDuration() : std::nullopt;
        // Without a known frame length, 40 ms is used.
        m_gate.follow(gated, frame.value_or(std::chrono::microseconds(40'000)));
    }
    if (!gated)
        showHeldPicture();
}

bool VideoPreview::passGate()
{
    if (!m_gated)
        return true;
    const auto position = m_player->position();
    // Without a position the picture is let through rather than held.
    if (!position)
        return true;
    std::optional<PictureTime::Due> due;
    if (const auto next = m_player->nextPictureDue())
        due = PictureTime::Due{next->due, next->now};
    const auto pts = m_pictureTime.pictureAt(
        *position,
        due,
        m_editor.state().playbackSpeed,
        m_player->frameDuration().value_or(std::chrono::microseconds(40'000)));
    return m_gate.showAt(pts);
}

void VideoPreview::showHeldPicture()
{
    // A held OpenGL frame shows by repainting the surface; a held software picture replaces the
    // painted one.
    if (std::exchange(m_heldGl, false) && m_surface)
        m_surface->update();
    if (m_heldPicture.isNull())
        return;
    m_picture = std::exchange(m_heldPicture, QImage());
    update();
}

void VideoPreview::reportPosition()
{
    // Also covers a timer tick that arrives after playback stopped.
    if (!m_player || !m_editor.state().isPlaying)
        return;
    const auto position = m_player->position();
    if (position)
        m_editor.reportVideoPosition(*position);
}

bool VideoPreview::videoLeads() const
{
    return m_editor.state().isPlaying && m_editor.state().playbackSpeed > 0;
}

void VideoPreview::setPlayhead(std::chrono::microseconds playhead)
{
    m_playhead = playhead;
    m_timeLabel->setText(formatPreviewTime(m_playhead));
    if (!m_player)
        return;
    const auto position = m_player->position();
    if (!position)
        return;
    // playheadSeek weighs the player's position, the new playhead and whether the video leads:
    // seek now, batch through the throttle, or leave the player alone.
    switch (playheadSeek(*position, playhead, videoLeads())) {
    case PlayheadSeek::now:
        // A pending throttled seek is cancelled so it cannot land after this one.
        m_throttle.cancel();
        seek(playhead);
        break;
    case PlayheadSeek::throttled:
        m_throttle.add(playhead);
        break;
    case PlayheadSeek::none:
        break;
    }
}

void VideoPreview::seek(std::chrono::microseconds target)
{
    // A throttled seek can fire at any time later, so it does nothing until a player is
    // initialised.
    if (m_player && m_player->isInitialised())
        m_player->seek(target);
}

void VideoPreview::releaseForExit()
{
    ++m_generation;
    m_positionTimer.reset();
    m_throttle.cancel();
    // Called from the event loop, never from a player's signal: released at once.
    if (m_surface) {
        // Detaching frees the surface's renderer while its context still exists.
        m_surface->detach();
        m_surface->hide();
    }
    m_loading.reset();
    m_player.reset();
    m_picture = QImage();
    update();
}

void VideoPreview::setSubtitleLayer(QWidget *layer, std::function<void(QSizeF)> setVideoSize)
{
    m_layer = layer;
    m_setLayerVideoSize = std::move(setVideoSize);
    if (m_layer) {
        // Reparented so it stacks over the picture, with the play button raised above it.
        m_layer->setParent(this);
        m_layer->show();
        m_playButton->raise();
    }
    placeLayer();
}

void VideoPreview::setFallbackVideoSize(QSizeF playRes)
{
    m_fallbackSize = playRes;
    placeLayer();
}

QRectF VideoPreview::pictureRect() const
{
    const QSizeF content = m_player ? QSizeF(m_player->videoSize()) : m_fallbackSize;
    return videoRect(size(), content);
}

void VideoPreview::placeLayer()
{
    if (m_surface)
        m_surface->setGeometry(pictureRect().toAlignedRect());
    if (!m_layer)
        return;
    const QSizeF content = m_player ? QSizeF(m_player->videoSize()) : m_fallbackSize;
    m_layer->setGeometry(pictureRect().toAlignedRect());
    // Stacking order from the bottom: picture, subtitles, time, button.
    m_layer->raise();
    m_timeLabel->raise();
    m_playButton->raise();
    if (m_setLayerVideoSize)
        m_setLayerVideoSize(content);
}

void VideoPreview::refreshPicture(bool force)
{
    if (!m_player)
        return;
    // takeNewFrame runs first, so the renderer's flag is consumed even when force is set.
    const bool newFrame = m_player->takeNewFrame() || force;
    if (m_surface) {
        if (newFrame && passGate())
            m_surface->update();
        else if (newFrame)
            m_heldGl = true;
        return;
    }
    // Rendered in device pixels for sharpness. Example: a 320×180 area at ratio 2 renders 640×360.
    const QSize target = (pictureRect().size() * devicePixelRatioF()).toSize();
    // Converting a picture is the costliest thing here: only for a new one
    // or a new size, not for every wake-up of the renderer.
    if (!newFrame && !m_picture.isNull() && m_picture.size() == target)
        return;
    // A held picture stays held when only the size changed.
    const bool hold = newFrame ? !passGate() : !m_heldPicture.isNull();
    QImage picture = wrapFrame(m_player->renderFrame(target));
    // When the renderer gives no bytes, the current picture stays.
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(devicePixelRatioF());
    if (hold) {
        m_heldPicture = picture;
        return;
    }
    m_heldPicture = QImage();
    m_picture = picture;
    update();
}

void VideoPreview::resizeEvent(QResizeEvent *)
{
    // The play button sits 8 px in from the bottom right corner.
    m_playButton->move(width() - m_playButton->width() - 8, height() - m_playButton->height() - 8);
    // Bottom left in every language, like the controls under the picture.
    m_timeLabel->setGeometry(12, height() - 10 - 20, width() / 2, 20);
    placeLayer();
    // A new size needs a software picture rendered at that size.
    refreshPicture();
}

void VideoPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x10, 0x10, 0x12));
    if (m_player && !m_picture.isNull()) {
        painter.drawImage(pictureRect(), m_picture);
        // Emitted only when a real frame was drawn.
        emit picturePainted();
    } else {
        const QRect icon(width() / 2 - 24, height() / 2 - 56, 48, 48);
        appIcon(QStringLiteral("movie"), QColor(0xA0, 0xA0, 0xA8)).paint(&painter, icon);
        painter.setPen(QColor(0xD0, 0xD0, 0xD8));
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.1);
        painter.setFont(font);
        painter.drawText(
            QRect(0, icon.bottom() + 8, width(), 24), Qt::AlignCenter, m_l10n.text("noVideo"));
        // Example: 10 pt becomes 11 for the title, then 11 / 1.3 ≈ 8.5 for the second line.
        font.setPointSizeF(font.pointSizeF() / 1.3);
        painter.setFont(font);
        painter.setPen(QColor(0x90, 0x90, 0x98));
        painter.drawText(QRect(0, icon.bottom() + 32, width(), 20),
                         Qt::AlignCenter,
                         m_l10n.text("subtitlePreviewActive"));
    }
}

void VideoPreview::retranslate()
{
    // The tooltip names what a click does now: pause while playing, play otherwise.
    const char *key = m_editor.state().isPlaying ? "pause" : "play";
    m_playButton->setToolTip(m_l10n.text(key));
    m_playButton->setAccessibleName(m_l10n.text(key));
}

} // namespace kolvane
