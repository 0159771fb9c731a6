#pragma once

#include "core/editor/editor_state.h"
#include "core/timing/timers.h"

#include <QWidget>

#include <chrono>

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class LibassSubtitleLayer;
class Preferences;
class SubtitleEngine;
class VideoPreview;

// The video preview wired to the editor: its path, document and play state
// come from the editor's state, its reports go back through its commands.
class PreviewPane : public QWidget
{
    Q_OBJECT
public:
    PreviewPane(EditorController &editor,
                SubtitleEngine &engine,
                const Preferences *prefs,
                CurrentLocalizations &l10n,
                QWidget *parent = nullptr);
    ~PreviewPane() override;

    // Follows the editor's playhead; the video and subtitle layer only.
    void setPlayhead(std::chrono::microseconds playhead);
    // Before the application quits.
    void releaseForExit();

    [[nodiscard]] VideoPreview *video() const { return m_video; }
    [[nodiscard]] LibassSubtitleLayer *layer() const { return m_layer; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override { return {640, 360}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow(EditorChanges what);

    EditorController &m_editor;
    CurrentLocalizations &m_l10n;
    QtTimers m_timers;
    VideoPreview *m_video;
    LibassSubtitleLayer *m_layer;
};

} // namespace kolvane
