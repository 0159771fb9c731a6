/*
 * Wires a spelling context menu to a SubtitleTextField. A right-click on an underlined word asks
 * the service for suggestions and, when they arrive, pops up a menu with them, the add and ignore
 * actions, and the field's standard actions; elsewhere the standard menu opens alone. Every action
 * that changes the text or the word lists asks the highlighter to check again.
 */
#include "core/l10n/current_localizations.h"
#include "core/spelling/spelling_service.h"
#include "features/edit_dialog/spelling_highlighter.h"
#include "features/edit_dialog/subtitle_text_field.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

namespace kolvane {
namespace {

constexpr int kMaxSuggestions = 7;

void replaceWord(QPlainTextEdit &field, const TextWord &word, const QString &replacement)
{
    // Selecting from the word's start to its end and inserting replaces the word; setting the
    // cursor back leaves the caret after the replacement.
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(int(word.start));
    cursor.setPosition(int(word.start + word.length), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    field.setTextCursor(cursor);
}

void showMenu(QPlainTextEdit &field,
              SpellingHighlighter &highlighter,
              SpellingService &service,
              const CurrentLocalizations &l10n,
              const TextWord &word,
              const QStringList &suggestions,
              const QPoint &at)
{
    auto *menu = new QMenu(&field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("spelling-menu"));
    SpellingService *spelling = &service;
    SpellingHighlighter *underlines = &highlighter;
    // At most kMaxSuggestions suggestions are listed; the rest are dropped.
    for (const QString &s : suggestions.mid(0, kMaxSuggestions)) {
        QAction *action = menu->addAction(s);
        action->setObjectName(QStringLiteral("spelling-suggestion"));
        QPlainTextEdit *edit = &field;
        QObject::connect(action, &QAction::triggered, edit, [edit, underlines, word, s] {
            replaceWord(*edit, word, s);
            // A one-letter replacement would otherwise wait like typing.
            underlines->recheck();
        });
    }
    if (suggestions.isEmpty())
        menu->addAction(l10n.text("spellingNoSuggestions"))->setEnabled(false);
    menu->addSeparator();
    QAction *add = menu->addAction(l10n.text("spellingAddToDictionary"));
    add->setObjectName(QStringLiteral("spelling-add"));
    // These connections use the highlighter as context, so they end with it; the suggestion
    // actions use the field instead.
    QObject::connect(add, &QAction::triggered, underlines, [spelling, underlines, word] {
        spelling->addToDictionary(word.word);
        underlines->recheck();
    });
    QAction *ignore = menu->addAction(l10n.text("spellingIgnoreInDocument"));
    ignore->setObjectName(QStringLiteral("spelling-ignore"));
    QObject::connect(ignore, &QAction::triggered, underlines, [spelling, underlines, word] {
        spelling->ignoreInDocument(word.word);
        underlines->recheck();
    });
    menu->addSeparator();
    // The standard actions are moved into this menu before their own menu is deleted, so they live
    // as long as the new menu.
    QMenu *standard = field.createStandardContextMenu();
    for (QAction *action : standard->actions()) {
        action->setParent(menu);
        menu->addAction(action);
    }
    delete standard;
    menu->popup(at);
}

} // namespace

SpellingHighlighter *attachSpelling(SubtitleTextField &field,
                                    SpellingService &service,
                                    Timers &timers,
                                    const CurrentLocalizations &l10n)
{
    auto *highlighter = new SpellingHighlighter(field, service, timers);
    // With CustomContextMenu the field emits customContextMenuRequested instead of showing its own
    // menu.
    field.setContextMenuPolicy(Qt::CustomContextMenu);
    QPlainTextEdit *edit = &field;
    SpellingService *spelling = &service;
    const CurrentLocalizations *texts = &l10n;
    QObject::connect(edit, &QWidget::customContextMenuRequested, highlighter, [=](QPoint pos) {
        const QPoint at = edit->viewport()->mapToGlobal(pos);
        // wordAt includes the word's end, so a right-click just after the last letter still finds
        // the word.
        const int position = edit->cursorForPosition(pos).position();
        const std::optional<TextWord> word = highlighter->wordAt(position);
        if (!word) {
            QMenu *menu = edit->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(at);
            return;
        }
        // Suggestions can take Hunspell a while: the menu opens when they come.
        spelling->suggest(word->word, highlighter, [=, word = *word](QStringList s) {
            showMenu(*edit, *highlighter, *spelling, *texts, word, s, at);
        });
    });
    return highlighter;
}

} // namespace kolvane
