/*
 * Steps through the document's misspelt words one at a time in a dialog. `findNext` asks the walk
 * for the next stop, using the document and the service's current misspellings, and `showStop`
 * shows it. Each action button ends in `moveOn`, which tells the walk to pass the stop. If the
 * document or the misspellings changed, the dialog clears the stop and waits for the service's
 * `checked` signal before looking again. Suggestions arrive asynchronously and are dropped if the
 * stop has moved on by then.
 */
#include "features/spelling/check_spelling_dialog.h"

#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"
#include "core/spelling/spelling_service.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvane {
namespace {

// Auto-default is off so that a side button does not become the dialog's default button when it
// takes focus.
QPushButton *actionButton(const CurrentLocalizations &l10n, const char *key, const char *name)
{
    auto *button = new QPushButton(l10n.text(key));
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(l10n.text(key));
    button->setAutoDefault(false);
    return button;
}

} // namespace

CheckSpellingDialog::CheckSpellingDialog(CheckSpellingServices services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    const CurrentLocalizations &l10n = m_services.l10n;
    setObjectName(QStringLiteral("check-spelling-dialog"));
    setWindowTitle(l10n.text("checkSpelling"));

    auto *heading = new QLabel(l10n.text("spellingNotInDictionary"));
    m_context = new QLabel;
    m_context->setObjectName(QStringLiteral("spelling-context"));
    m_context->setWordWrap(true);
    m_context->setTextFormat(Qt::RichText);
    m_context->setMinimumWidth(360);
    m_replacement = new QLineEdit;
    m_replacement->setObjectName(QStringLiteral("spelling-replacement"));
    m_replacement->setAccessibleName(l10n.text("spellingChangeTo"));
    auto *changeTo = new QLabel(l10n.text("spellingChangeTo"));
    changeTo->setBuddy(m_replacement);
    m_suggestions = new QListWidget;
    m_suggestions->setObjectName(QStringLiteral("spelling-suggestions"));
    m_suggestions->setAccessibleName(l10n.text("spellingSuggestions"));
    // Picking a suggestion copies it into the replacement field; activating one (double-click or
    // Enter) applies Change with it at once.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_replacement, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemActivated, this, [this] { change(); });

    auto *buttons = new QVBoxLayout;
    // Each button is wired to its member slot and kept in `m_actions`, so that `showStop` can
    // enable or disable all of them together.
    const auto add = [&](const char *key, const char *name, void (CheckSpellingDialog::*slot)()) {
        QPushButton *button = actionButton(l10n, key, name);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        m_actions.append(button);
    };
    add("spellingChange", "spelling-change", &CheckSpellingDialog::change);
    add("spellingChangeAll", "spelling-change-all", &CheckSpellingDialog::changeAll);
    add("spellingIgnore", "spelling-ignore-once", &CheckSpellingDialog::ignore);
    add("spellingIgnoreAll", "spelling-ignore-all", &CheckSpellingDialog::ignoreAll);
    add("spellingAddToDictionary", "spelling-add-word", &CheckSpellingDialog::add);
    buttons->addStretch(1);

    auto *grid = new QGridLayout;
    grid->addWidget(heading, 0, 0);
    grid->addWidget(m_context, 1, 0);
    grid->addWidget(changeTo, 2, 0);
    grid->addWidget(m_replacement, 3, 0);
    grid->addWidget(new QLabel(l10n.text("spellingSuggestions")), 4, 0);
    grid->addWidget(m_suggestions, 5, 0);
    // The column of action buttons spans rows 1 to 5, beside the context and the suggestions.
    grid->addLayout(buttons, 1, 1, 5, 1);
    grid->setColumnStretch(0, 1);

    auto *close = new QDialogButtonBox;
    close->addButton(l10n.text("close"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("spelling-close"));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->addLayout(grid, 1);
    outer->addWidget(close);

    // A check still running when the dialog opens brings the first stop later.
    connect(&m_services.spelling, &SpellingService::checked, this, [this] {
        // A finished check only starts a search when no stop is shown, which is the case after a
        // change or while the first check runs; a word on screen is never replaced under the user.
        if (!m_stop) {
            m_waiting = false;
            findNext();
        }
    });
    // If nothing is found yet, the handler above looks again when a check finishes.
    findNext();
}

void CheckSpellingDialog::findNext()
{
    // An empty optional means the walk found no further misspelt word.
    m_stop = m_walk.next(*m_services.editor.state().document, m_services.spelling.misspellings());
    showStop();
}

void CheckSpellingDialog::showStop()
{
    const CurrentLocalizations &l10n = m_services.l10n;
    // Old suggestions go first, so none from the previous word stay behind while the new ones are
    // requested.
    m_suggestions->clear();
    for (QPushButton *button : m_actions)
        button->setEnabled(bool(m_stop));
    m_replacement->setEnabled(bool(m_stop));
    if (!m_stop) {
        // While waiting for a check, the context stays empty instead of saying "done", because the
        // next stop is not known yet.
        m_context->setText(m_waiting ? QString() : l10n.text("spellingDone"));
        m_replacement->clear();
        return;
    }
    const AssEvent &line = m_services.editor.state().document->events()[m_stop->lineIndex];
    const QString &text = line.text();
    const TextWord &w = m_stop->word;
    // The label is rich text, so every piece of the line is escaped and only the word's own bold
    // and underline are markup. For "a teh b" with start 2 and length 3, this gives "a " +
    // "<b><u>teh</u></b>" + " b".
    m_context->setText(text.left(w.start).toHtmlEscaped() + QStringLiteral("<b><u>")
                       + text.mid(w.start, w.length).toHtmlEscaped() + QStringLiteral("</u></b>")
                       + text.mid(w.start + w.length).toHtmlEscaped());
    m_replacement->setText(w.word);
    // A copy of the stop is captured. Suggestions that come back after the dialog moved to another
    // line or word are ignored.
    const SpellingStop asked = *m_stop;
    m_services.spelling.suggest(w.word, this, [this, asked](QStringList suggestions) {
        if (!m_stop || m_stop->lineId != asked.lineId || !(m_stop->word == asked.word))
            return;
        m_suggestions->addItems(suggestions);
        // Selecting the first row also overwrites the replacement field, through the
        // `currentTextChanged` connection.
        if (!suggestions.isEmpty())
            m_suggestions->setCurrentRow(0);
    });
    // The word is selected so that typing replaces it whole.
    m_replacement->setFocus();
    m_replacement->selectAll();
}

void CheckSpellingDialog::replace(bool everywhere)
{
    if (!m_stop)
        return;
    const QString replacement = m_replacement->text();
    // The returned lines are the edited events; the hash is empty when nothing changed, and then
    // no undo step is made.
    const QHash<QString, AssEvent> lines = replaceMisspelt(*m_services.editor.state().document,
                                                           m_services.spelling.misspellings(),
                                                           *m_stop,
                                                           replacement,
                                                           everywhere);
    if (!lines.isEmpty())
        m_services.editor.updateEvents(lines, QStringLiteral("spelling"));
    // The walk is told the replacement's length so it can step past the new text; the document
    // counts as changed only if lines were edited.
    moveOn(replacement.size(), everywhere, !lines.isEmpty());
}

void CheckSpellingDialog::change()
{
    replace(false);
}

void CheckSpellingDialog::changeAll()
{
    replace(true);
}

void CheckSpellingDialog::ignore()
{
    // Ignore stores nothing and leaves the document as it is, so the next stop is searched for at
    // once.
    if (m_stop)
        moveOn(m_stop->word.length, false, false);
}

void CheckSpellingDialog::ignoreAll()
{
    if (!m_stop)
        return;
    m_services.spelling.ignoreInDocument(m_stop->word.word);
    // This is treated like a document change: no new stop is shown until the next `checked`
    // signal.
    moveOn(m_stop->word.length, true, true);
}

void CheckSpellingDialog::add()
{
    if (!m_stop)
        return;
    m_services.spelling.addToDictionary(m_stop->word.word);
    moveOn(m_stop->word.length, true, true);
}

void CheckSpellingDialog::moveOn(qsizetype replacedLength, bool everywhere, bool documentChanged)
{
    // Every caller has checked that `m_stop` is set. `pass` reads it, so this call must come
    // before the reset below.
    m_walk.pass(*m_stop, replacedLength, everywhere);
    if (documentChanged) {
        // The words found so far are at their old places until the check ends.
        m_stop.reset();
        // Waiting keeps `showStop` from reporting "done"; the `checked` handler resumes the
        // search.
        m_waiting = true;
        showStop();
        return;
    }
    findNext();
}

CheckSpellingDialog *showCheckSpellingDialog(QWidget *parent, CheckSpellingServices services)
{
    auto *dialog = new CheckSpellingDialog(services, parent);
    // `open()` shows the dialog window-modal and returns at once; the attribute deletes it when it
    // closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace kolvane
