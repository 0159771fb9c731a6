/*
 * Builds the preview from a video widget and a libass subtitle layer that share one set of timers,
 * and keeps both in step with the editor. The constructor hands the layer to the video widget,
 * which places it over the picture and passes it the video size. It also wires a gate through
 * which the video switches the layer to follow its frames and asks whether a frame may show yet.
 * Editor changes arrive in follow(), which passes on the document, video path and play state,
 * while playhead moves go straight to both children. The pane keeps a 16:9 shape and clips the
 * video to a rounded rectangle.
 */
#include "features/preview/preview_pane.h"

#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/log/dev_log.h"
#include "core/preview/preview_providers.h"
#include "features/preview/libass_subtitle_layer.h"
#include "features/preview/video_preview.h"

#include <QFileInfo>
#include <QPainterPath>
#include <QRegion>

#include <cmath>

namespace kolvane {

PreviewPane::PreviewPane(EditorController &editor,
                         SubtitleEngine &engine,
                         const Preferences *prefs,
                         CurrentLocalizations &l10n,
                         QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_video(new VideoPreview(editor, m_timers, l10n, {.render = VideoRenderApi::openGl}, this))
    , m_layer(new LibassSubtitleLayer(
          engine, m_timers, l10n, editor.state().document, editor.state().playhead))
{
    setAccessibleName(QStringLiteral("preview"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_layer->setForceApproximate(PreviewForceApproximate(prefs).value());
    // The layer becomes a child stacked over the video, and the callback lets the video tell the
    // layer what picture size it covers; the lambdas capture the layer pointer, not the pane.
    m_video->setSubtitleLayer(m_layer,
                              [layer = m_layer](QSizeF size) { layer->setVideoSize(size); });
    // follow switches the layer to run on video frames with a given frame length; showAt lets the
    // video hold a picture until the layer is ready for that time stamp.
    m_video->setSubtitleGate({.follow =
                                  [layer = m_layer](bool on, std::chrono::microseconds frame) {
                                      layer->setVideoDriven(on, frame);
                                  },
                              .showAt =
                                  [layer = m_layer](std::chrono::microseconds pts) {
                                      return layer->showAt(pts);
                                  }});
    // When the layer catches up, the video picture held back by the gate is let through.
    connect(
        m_layer, &LibassSubtitleLayer::heldPictureReady, m_video, &VideoPreview::showHeldPicture);
    // Starts from the editor's current playhead, since playheadChanged reports only later moves.
    m_video->setPlayhead(editor.state().playhead);
    connect(m_video,
            &VideoPreview::loadFailed,
            this,
            [this](const QString &path, const QString &error) {
                // The full error goes to the log; the status line gets only the file name.
                qCWarning(logApp).noquote() << "video preview failed for " + path + ": " + error;
                m_editor.setStatus(m_l10n.text("videoOpenFailed", QFileInfo(path).fileName()));
            });
    connect(&m_editor, &EditorController::playheadChanged, this, &PreviewPane::setPlayhead);
    connect(&m_editor, &EditorController::changed, this, &PreviewPane::follow);
    // Applies the current state once, as if each of these had just changed, so the pane is filled
    // before the editor's first change.
    follow(EditorChange::document | EditorChange::video | EditorChange::playing);
}

PreviewPane::~PreviewPane() = default;

int PreviewPane::heightForWidth(int width) const
{
    // Example: a width of 640 gives 360, matching the size hint.
    return int(std::lround(width * 9.0 / 16.0));
}

void PreviewPane::setPlayhead(std::chrono::microseconds playhead)
{
    m_video->setPlayhead(playhead);
    m_layer->setPlayhead(playhead);
}

void PreviewPane::releaseForExit()
{
    m_video->releaseForExit();
}

void PreviewPane::follow(EditorChanges what)
{
    const EditorState &state = m_editor.state();
    if (what & EditorChange::document) {
        const AssScriptInfo &info = state.document->info();
        // Without a video, the script's PlayRes size gives the picture its shape.
        m_video->setFallbackVideoSize(QSizeF(info.playResX, info.playResY));
        m_layer->setDocument(state.document);
    }
    if (what & EditorChange::video)
        m_video->setVideoPath(state.videoPath);
    // A new video and a play or pause both need the player to match the editor's play state.
    if (what & (EditorChange::video | EditorChange::playing))
        m_video->syncPlayState();
}

void PreviewPane::resizeEvent(QResizeEvent *)
{
    // A 16:9 picture with rounded corners, centred in whatever we are given.
    const double w = std::min<double>(width(), height() * 16.0 / 9.0);
    // Example: 1000×400 gives w = min(1000, 711.1), so a 711×400 area at x 144, y 0.
    const QRect area(int((width() - w) / 2),
                     int((height() - w * 9 / 16) / 2),
                     int(w),
                     int(std::lround(w * 9 / 16)));
    m_video->setGeometry(area);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), area.size()), 12, 12);
    // The mask is in the video widget's own coordinates, hence the rectangle at 0,0.
    m_video->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

} // namespace kolvane
