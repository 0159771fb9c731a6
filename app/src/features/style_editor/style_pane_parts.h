#pragma once

#include "core/editor/editor_state.h"

#include <QString>

#include <functional>

class QFrame;
class QLineEdit;
class QObject;
class QVBoxLayout;
class QWidget;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class StyleSheetModel;
class StyleSliderRow;

// Pieces the sections of the style pane share.

inline constexpr int kStyleFieldHeight = 32;

// The kinds of change the style pane shows: the lines' looks and which lines
// they are. Playback, zoom and status never touch it.
inline constexpr EditorChanges kStylePaneChanges = EditorChange::document | EditorChange::selection;

// Calls `refresh` for each change of the editor that the pane shows, for as
// long as `receiver` lives.
void followStyleChanges(EditorController &editor, QObject *receiver, std::function<void()> refresh);

[[nodiscard]] QFrame *styleDivider();
[[nodiscard]] QVBoxLayout *columnIn(QWidget *box, int spacing);

// An "i" and a wrapped dim text looked up by `key`; `name` names the row
// and, with "-text", its label. retranslateHints sets the texts of all hint
// rows under `root`.
[[nodiscard]] QWidget *styleHintRow(const QString &name, const char *key);
void retranslateHints(QWidget &root, const CurrentLocalizations &l10n);

// Shows `value` unless the user is typing in the field.
void syncField(QLineEdit *field, const QString &value);

// A slider row of the style pane: a drag is one undo step, each move an edit.
[[nodiscard]] StyleSliderRow *
styleSliderRow(StyleSheetModel &model, const CurrentLocalizations &l10n, const char *id);

} // namespace kolvane
