#pragma once

#include "common/widgets/font_choice.h"

#include <functional>

class QWidget;

namespace kolvane {

class CurrentLocalizations;
struct EditDialogServices;
class FontsController;
class EditorController;
class MessageBars;
class Preferences;
class SubtitleEngine;
class WaveformSource;

// Where the editor screen gets its working panes. Panes that are not built
// yet stand as a placeholder naming the pane; each factory is the one place
// its pane is plugged in. The panes that draw the playhead follow the
// editor's playheadChanged themselves.
[[nodiscard]] QWidget *makePreviewPane(EditorController &editor,
                                       SubtitleEngine &engine,
                                       const Preferences *preferences,
                                       CurrentLocalizations &l10n);
[[nodiscard]] QWidget *makePlaybackBar(EditorController &editor, CurrentLocalizations &l10n);
// The strip under the preview on the narrow layout's preview tab.
[[nodiscard]] QWidget *makePreviewTab(EditorController &editor, CurrentLocalizations &l10n);
// `showStyle` (may be empty) brings the style editor forward; the wide
// layout, where the style editor is always visible, gives none.
[[nodiscard]] QWidget *makeTimelinePane(EditorController &editor,
                                        CurrentLocalizations &l10n,
                                        MessageBars &messages,
                                        const EditDialogServices &dialogs,
                                        std::function<void()> showStyle,
                                        WaveformSource *waveform = nullptr);
[[nodiscard]] QWidget *makeListPane(EditorController &editor,
                                    CurrentLocalizations &l10n,
                                    MessageBars &messages,
                                    const EditDialogServices &dialogs);
// `fonts` (optional) tells which families exist, for the missing-font warning.
[[nodiscard]] QWidget *makeStyleEditor(EditorController &editor,
                                       MessageBars &messages,
                                       const CurrentLocalizations &l10n,
                                       ShowFontPicker pickFont,
                                       FontsController *fonts);

} // namespace kolvane
