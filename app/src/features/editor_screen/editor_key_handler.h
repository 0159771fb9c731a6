#pragma once

#include "core/editor_screen/editor_shortcuts.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kolvane {

// True when the focus is in an editable text field (or inside one), where
// plain keys must type rather than command.
[[nodiscard]] bool isTyping(const QWidget *focus);

// The editor's keyboard shortcuts. Watches key presses, repeats included,
// headed for any widget of the screen's window while no dialog is open, and
// runs the matching intent unless typing holds it back; then the key goes on
// to the text field.
class EditorKeyHandler : public QObject
{
    Q_OBJECT
public:
    using IntentFor = std::function<EditorIntent(EditorCommand)>;

    EditorKeyHandler(QWidget *screen, IntentFor intentFor);
    ~EditorKeyHandler() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool concerns(QObject *receiver) const;

    QPointer<QWidget> m_screen;
    IntentFor m_intentFor;
};

} // namespace kolvane
