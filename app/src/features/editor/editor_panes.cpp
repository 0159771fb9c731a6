/*
 * Factories for the editor screen's panes, each returning a new widget for the caller to place.
 * The preview, playback bar and style editor are placeholders that ignore the editor and playhead
 * they are given. The timeline and list panes are real: each opens the subtitle edit dialog for
 * the id it emits in editRequested, and the timeline also follows the playhead.
 */
#include "features/editor/editor_panes.h"

#include "core/editor_screen/playhead_value.h"
#include "features/edit_dialog/subtitle_edit_dialog.h"
#include "features/editor/pane_placeholder.h"
#include "features/subtitle_list/subtitle_list_widget.h"
#include "features/timeline/timeline_pane.h"

namespace kolvane {

QWidget *makePreviewPane(EditorController &, PlayheadValue &)
{
    auto *pane = new PanePlaceholder(QStringLiteral("smart_display"), "tabPreview");
    pane->setObjectName(QStringLiteral("previewPane"));
    return pane;
}

QWidget *makePlaybackBar(EditorController &, PlayheadValue &)
{
    // An empty strip of the bar's height: no controls until they work.
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("playbackBar"));
    bar->setProperty("card", true);
    // Fixed at 48 so the layouts keep the bar's height even while it is empty.
    bar->setFixedHeight(48);
    return bar;
}

QWidget *makeTimelinePane(EditorController &editor,
                          PlayheadValue &playhead,
                          CurrentLocalizations &l10n,
                          MessageBars &messages,
                          HideTagsController &hideTags,
                          std::function<void()> showStyle)
{
    auto *pane = new TimelinePane(editor, messages, l10n, std::move(showStyle));
    // The pane is both the connection's context and the dialog's parent; editor and hideTags are
    // captured by reference and must outlive the pane.
    QObject::connect(
        pane, &TimelinePane::editRequested, pane, [pane, &editor, &hideTags](const QString &id) {
            showSubtitleEditDialog(pane, editor, hideTags, id);
        });
    pane->setObjectName(QStringLiteral("timelinePane"));
    // Seeded with the current value first, since changed only reports later moves.
    pane->setPlayhead(playhead.value());
    QObject::connect(&playhead, &PlayheadValue::changed, pane, &TimelinePane::setPlayhead);
    return pane;
}

QWidget *makeListPane(EditorController &editor,
                      CurrentLocalizations &l10n,
                      MessageBars &messages,
                      HideTagsController &hideTags)
{
    auto *pane = new SubtitleListWidget(editor, l10n, messages);
    // The same route as the timeline: an edit request from the list opens the edit dialog over the
    // list.
    QObject::connect(pane,
                     &SubtitleListWidget::editRequested,
                     pane,
                     [pane, &editor, &hideTags](const QString &id) {
                         showSubtitleEditDialog(pane, editor, hideTags, id);
                     });
    return pane;
}

QWidget *makeStyleEditor(EditorController &)
{
    auto *pane = new PanePlaceholder(QStringLiteral("palette"), "styleEditor");
    pane->setObjectName(QStringLiteral("styleEditor"));
    return pane;
}

} // namespace kolvane
