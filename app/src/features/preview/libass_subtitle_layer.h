#pragma once

#include "core/ass/ass_model.h"
#include "core/preview/layer_render_book.h"

#include <QWidget>

#include <chrono>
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
// engine has failed.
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

    [[nodiscard]] bool approximated() const;
    [[nodiscard]] SubtitleImage *image() const { return m_image; }
    [[nodiscard]] ApproximateOverlay *overlay() const { return m_overlay; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onFrame(const SubtitleFrame &frame);
    void chooseOutput();
    void layout();

    SubtitleEngine &m_engine;
    LayerRenderBook m_book;
    QSizeF m_videoSize{1920, 1080};
    bool m_forceApproximate = false;
    SubtitleImage *m_image;
    ApproximateOverlay *m_overlay;
    // Cleared on destruction so a frame in the queue finds no layer.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace kolvane
