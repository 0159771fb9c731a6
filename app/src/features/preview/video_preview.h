#pragma once

#include "core/preview/mpv_player.h"
#include "core/preview/picture_time.h"
#include "core/preview/seek_throttle.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QLabel;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class MpvGlSurface;
class TimerHandle;
class Timers;

// The loaded video with the subtitle layer laid exactly over the picture.
// While the editor plays, the video is the clock; while it is paused, the
// playhead drives the video through the seek throttle. Asked for OpenGL, it
// draws through libmpv's OpenGL renderer where a context works and falls back
// to the software renderer otherwise, for good.
class VideoPreview : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPositionPeriod{100};

    VideoPreview(EditorController &editor,
                 Timers &timers,
                 CurrentLocalizations &l10n,
                 MpvPlayer::Options options = {},
                 QWidget *parent = nullptr);
    ~VideoPreview() override;

    // Loads when the path differs from the one last loaded.
    void setVideoPath(const std::optional<QString> &path);
    void setPlayhead(std::chrono::microseconds playhead);
    void syncPlayState();
    // Placed over the picture; receives the video's size (or `fallbackSize`).
    void setSubtitleLayer(QWidget *layer, std::function<void(QSizeF)> setVideoSize);
    void setFallbackVideoSize(QSizeF playRes);
    // While the video plays forwards, each new picture is shown only once the
    // layer has the subtitles of its time; the layer then calls
    // showHeldPicture(). `follow` says when that starts and ends.
    struct SubtitleGate
    {
        std::function<void(bool on, std::chrono::microseconds frame)> follow;
        std::function<bool(std::chrono::microseconds pts)> showAt;
    };
    void setSubtitleGate(SubtitleGate gate);
    void showHeldPicture();
    // Drops the player before the application quits.
    void releaseForExit();

    [[nodiscard]] MpvPlayer *player() const { return m_player.get(); }
    [[nodiscard]] VideoRenderApi renderApi() const { return m_options.render; }
    [[nodiscard]] const QImage &picture() const { return m_picture; }
    [[nodiscard]] QRectF pictureRect() const;
    [[nodiscard]] QToolButton *playButton() const { return m_playButton; }

signals:
    void loadFailed(const QString &path, const QString &error);
    // A new picture was painted (tests and benchmarks wait on it).
    void picturePainted();
    // The OpenGL renderer failed; the software one takes over.
    void renderFallback(const QString &error);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void load(const std::optional<QString> &path);
    void onInitialised(quint64 generation, const QString &path);
    void onSurfaceAttached();
    void fallBackToSoftware(const QString &error);
    void release(std::unique_ptr<MpvPlayer> &player);
    void dropPlayer(bool tellEditor);
    void reportDuration(std::optional<std::chrono::microseconds> duration);
    void reportPosition();
    // Playing forwards: the video is the clock.
    [[nodiscard]] bool videoLeads() const;
    void seek(std::chrono::microseconds target);
    void refreshPicture(bool force = false);
    void placeLayer();
    void retranslate();
    void followGate();
    // True when the new picture may be shown now; else it is held.
    [[nodiscard]] bool passGate();

    EditorController &m_editor;
    Timers &m_timers;
    CurrentLocalizations &m_l10n;
    MpvPlayer::Options m_options;
    std::unique_ptr<MpvPlayer> m_player; // current once initialised
    std::unique_ptr<MpvPlayer> m_loading;
    QString m_loadingPath;
    MpvGlSurface *m_surface = nullptr; // OpenGL only
    std::optional<QString> m_path;
    bool m_pathKnown = false;
    quint64 m_generation = 0;
    std::unique_ptr<TimerHandle> m_positionTimer;
    SeekThrottle m_throttle;
    std::chrono::microseconds m_playhead{0};
    QImage m_picture;
    QSizeF m_fallbackSize{1920, 1080};
    QPointer<QWidget> m_layer;
    std::function<void(QSizeF)> m_setLayerVideoSize;
    SubtitleGate m_gate;
    bool m_gated = false;
    QImage m_heldPicture;
    bool m_heldGl = false;
    PictureTime m_pictureTime;
    QToolButton *m_playButton;
    QLabel *m_timeLabel;
};

} // namespace kolvane
