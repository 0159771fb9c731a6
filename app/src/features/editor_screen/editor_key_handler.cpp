/*
 * Turns key presses into editor commands through one filter installed on the whole application.
 * isTyping walks from the focused widget up through its parents to tell whether a press should
 * type or command. For each press headed to the screen's window while no modal widget is open, the
 * handler matches a shortcut and builds its intent. Left and Right are left to sliders and
 * drop-down lists. EditorAction::invoke then decides, given the typing state, whether to run the
 * intent and consume the key.
 */
#include "features/editor_screen/editor_key_handler.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kolvane {

bool isTyping(const QWidget *focus)
{
    // The nearest text-like ancestor decides: a read-only field counts as not typing even inside
    // an editable one, while a spin box counts as typing whatever its state.
    for (const QWidget *w = focus; w; w = w->parentWidget()) {
        if (const auto *line = qobject_cast<const QLineEdit *>(w))
            return !line->isReadOnly();
        if (const auto *text = qobject_cast<const QTextEdit *>(w))
            return !text->isReadOnly();
        if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
            return !plain->isReadOnly();
        if (qobject_cast<const QAbstractSpinBox *>(w))
            return true;
    }
    return false;
}

namespace {

// Sliders and drop-down lists move with the arrows themselves.
bool takesArrows(const QWidget *focus, int key)
{
    return (key == Qt::Key_Left || key == Qt::Key_Right)
           && (qobject_cast<const QAbstractSlider *>(focus)
               || qobject_cast<const QComboBox *>(focus));
}

} // namespace

EditorKeyHandler::EditorKeyHandler(QWidget *screen, IntentFor intentFor)
    : QObject(screen)
    , m_screen(screen)
    , m_intentFor(std::move(intentFor))
{
    // Filtering the application sees presses before any widget does. The screen is the QObject
    // parent, so the handler dies with it and the destructor removes the filter.
    qApp->installEventFilter(this);
}

EditorKeyHandler::~EditorKeyHandler()
{
    qApp->removeEventFilter(this);
}

bool EditorKeyHandler::concerns(QObject *receiver) const
{
    const auto *widget = qobject_cast<QWidget *>(receiver);
    // m_screen is a QPointer, so it reads null once the screen is destroyed and then no key is
    // handled here.
    return m_screen && widget && widget->window() == m_screen->window()
           && QApplication::activeModalWidget() == nullptr;
}

bool EditorKeyHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !concerns(watched))
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<EditorShortcut> shortcut
        = matchEditorShortcut(key->key(), key->modifiers(), key->nativeVirtualKey());
    // Keys without a shortcut go on untouched.
    if (!shortcut)
        return false;
    EditorIntent intent = m_intentFor(shortcut->command);
    intent.suppressedWhileTyping = shortcut->suppressedWhileTyping;
    // The focus, not the receiver: a key a field ignores travels on to its parents.
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        focus = qobject_cast<QWidget *>(watched);
    if (takesArrows(focus, key->key()))
        return false;
    // invoke's result decides whether the key is consumed; false lets it go on to the focused
    // widget.
    return EditorAction::invoke(intent, isTyping(focus));
}

} // namespace kolvane
