#pragma once

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class MessageBars;

// Deletes the selected lines and offers to bring them back: a bar with the
// count and "Undo", which takes back exactly this delete. The bar goes when a
// later step changes the document or after UndoOffer::kLifetime. The list and
// the timeline delete this way.
void deleteSelectedWithUndo(EditorController &editor,
                            const CurrentLocalizations &l10n,
                            MessageBars &messages);

} // namespace kolvane
