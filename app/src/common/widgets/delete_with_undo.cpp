#include "common/widgets/delete_with_undo.h"

#include "common/widgets/message_bars.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/subtitle_list/undo_offer.h"

#include <QPointer>

namespace kolvane {

void deleteSelectedWithUndo(EditorController &editor,
                            const CurrentLocalizations &l10n,
                            MessageBars &messages)
{
    const qsizetype count = editor.state().selectedIds.size();
    // Desktop platforms have no haptic pulse to give here.
    editor.deleteSelected();
    // The bar's Undo must take back this delete, not a later step: it goes
    // with the offer.
    auto *offer = new UndoOffer(editor);
    messages.show({.text = l10n.plural("subtitlesDeleted", count),
                   .actionLabel = l10n.text("undo"),
                   .action =
                       [offer = QPointer<UndoOffer>(offer)] {
                           if (offer)
                               offer->undo();
                       },
                   .persistent = true,
                   .boundTo = offer});
}

} // namespace kolvane
