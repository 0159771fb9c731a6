#pragma once

#include "core/ass/ass_model.h"
#include "core/preview/frame_subtitle_sync.h"
#include "core/preview/layer_render_book.h"

#include <QImage>

#include <QWidget>

#include <chrono>
#include <map>
#include <memory>

namespace kolvane {

class ApproximateOverlay;
class CurrentLocalizations;
class SubtitleEngine;
class SubtitleImage;
struct SubtitleFrame;
class Timers;

// The whole document at the playhead, rendered by the engine's main context
// and laid over the video; the approximate output when asked for or when the
// engine has failed. While a video plays forwards, the video's pictures drive
// it instead: each picture is shown with the render of its own time (see
// FrameSubtitleSync), and the next change is rendered ahead.
class LibassSubtitleLayer : public QWidget
{
    Q_OBJECT
public:
    LibassSubtitleLayer(SubtitleEngine &engine,
                        Timers &timers,
                        CurrentLocalizations &l10n,
                        std::shared_ptr<const AssDocument> document,
                        std::chrono::microseconds playhead,
                        QWidget *parent = nullptr);
    ~LibassSubtitleLayer() override;

    void setDocument(std::shared_ptr<const AssDocument> document);
    void setPlayhead(std::chrono::microseconds playhead);
    // The natural size of the video, or PlayResX x PlayResY without one.
    void setVideoSize(QSizeF size);
    void setForceApproximate(bool on);

    // True while the video's pictures, not the playhead, say what is shown;
    // `frame` is how long one picture stays.
    void setVideoDriven(bool on, std::chrono::microseconds frame);
    // Shows the render for the picture at `pts` and says true, or says false
    // and emits heldPictureReady() once that render is shown.
    [[nodiscard]] bool showAt(std::chrono::microseconds pts);

    [[nodiscard]] bool approximated() const;
    [[nodiscard]] SubtitleImage *image() const { return m_image; }
    [[nodiscard]] ApproximateOverlay *overlay() const { return m_overlay; }

signals:
    void heldPictureReady();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Rendered
    {
        QImage image; // null: nothing on screen
        QRect box;
    };

    void onFrame(const SubtitleFrame &frame);
    void showRendered(const Rendered &rendered);
    void showRender(qint64 timeMs);
    void chooseOutput();
    void layout();

    SubtitleEngine &m_engine;
    // Before the book, which sends the first document while it is made.
    FrameSubtitleSync m_sync;
    SubtitleSchedule m_nextSchedule;
    LayerRenderBook m_book;
    bool m_videoDriven = false;
    std::chrono::microseconds m_playhead{0};
    Rendered m_lastRender;
    std::map<qint64, Rendered> m_renders; // while video-driven, by time
    QSizeF m_videoSize{1920, 1080};
    bool m_forceApproximate = false;
    SubtitleImage *m_image;
    ApproximateOverlay *m_overlay;
    // Cleared on destruction so a frame in the queue finds no layer.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace kolvane
