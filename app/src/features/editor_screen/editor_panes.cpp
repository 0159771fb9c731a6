/*
 * Factories that build each working pane of the editor screen and hand it back without a parent
 * for the body to place. They name the panes so they can be found by object name. They keep the
 * time-based panes left to right and route each pane's edit requests to the subtitle edit dialog.
 * The style editor also gets a font-existence check that follows the fonts controller. Two
 * timeline panes may be made, and each gets its own connections.
 */
#include "features/editor_screen/editor_panes.h"

#include <QCoreApplication>

#include "core/fonts/fonts_controller.h"
#include "features/edit_dialog/subtitle_edit_dialog.h"
#include "features/preview/controls_bar.h"
#include "features/preview/preview_pane.h"
#include "features/preview/preview_tab.h"
#include "features/style_editor/style_editor_sheet.h"
#include "features/subtitle_list/subtitle_list_widget.h"
#include "features/timeline/timeline_pane.h"

namespace kolvane {

QWidget *makePreviewPane(EditorController &editor,
                         SubtitleEngine &engine,
                         const Preferences *preferences,
                         CurrentLocalizations &l10n)
{
    // Created without a parent; the caller's layout becomes its owner.
    auto *pane = new PreviewPane(editor, engine, preferences, l10n);
    pane->setObjectName(QStringLiteral("previewPane"));
    // Time runs left to right in every language, as on the timeline: the
    // picture's time label and the transport controls are not mirrored.
    pane->setLayoutDirection(Qt::LeftToRight);
    // The player's threads stop while the whole program is still alive.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, pane, &PreviewPane::releaseForExit);
    return pane;
}

QWidget *makePlaybackBar(EditorController &editor, CurrentLocalizations &l10n)
{
    auto *bar = new ControlsBar(editor, l10n);
    bar->setObjectName(QStringLiteral("playbackBar"));
    // Like the preview, the transport controls stay left to right in mirrored languages.
    bar->setLayoutDirection(Qt::LeftToRight);
    return bar;
}

QWidget *makePreviewTab(EditorController &editor, CurrentLocalizations &l10n)
{
    return new PreviewTab(editor, l10n);
}

QWidget *makeTimelinePane(EditorController &editor,
                          CurrentLocalizations &l10n,
                          MessageBars &messages,
                          const EditDialogServices &dialogs,
                          std::function<void()> showStyle,
                          WaveformSource *waveform)
{
    auto *pane = new TimelinePane(editor, messages, l10n, std::move(showStyle), nullptr, waveform);
    // `dialogs` is copied into the lambda, so the connection keeps working after the caller's
    // struct is gone; the pane is the context, so the connection ends with the pane.
    QObject::connect(pane, &TimelinePane::editRequested, pane, [pane, dialogs](const QString &id) {
        showSubtitleEditDialog(pane, dialogs, id);
    });
    pane->setObjectName(QStringLiteral("timelinePane"));
    return pane;
}

QWidget *makeListPane(EditorController &editor,
                      CurrentLocalizations &l10n,
                      MessageBars &messages,
                      const EditDialogServices &dialogs)
{
    auto *pane = new SubtitleListWidget(editor, l10n, messages);
    QObject::connect(
        pane, &SubtitleListWidget::editRequested, pane, [pane, dialogs](const QString &id) {
            showSubtitleEditDialog(pane, dialogs, id);
        });
    return pane;
}

QWidget *makeStyleEditor(EditorController &editor,
                         MessageBars &messages,
                         const CurrentLocalizations &l10n,
                         ShowFontPicker pickFont,
                         FontsController *fonts)
{
    // fontMatch stays unset when no fonts controller is given, and then the sheet gets no family
    // check.
    StyleEditorServices services{
        .editor = editor, .messages = messages, .l10n = l10n, .pickFont = std::move(pickFont)};
    if (fonts) {
        // Nothing is flagged before the system's fonts are scanned too.
        services.fontMatch = [fonts](const QString &family) -> std::optional<FamilyMatch> {
            // The registry is read at each call, not captured, so every check sees the latest
            // scan.
            const FontRegistry &registry = fonts->state().registry;
            if (!registry.includesSystem())
                return FamilyMatch{family};
            return registry.match(family);
        };
    }
    auto *sheet = new StyleEditorSheet(std::move(services));
    if (fonts) {
        // Each change of the fonts controller, such as the system scan finishing, makes the sheet
        // redo its warning with the new registry.
        QObject::connect(
            fonts, &FontsController::changed, sheet, &StyleEditorSheet::refreshFontWarning);
    }
    return sheet;
}

} // namespace kolvane
