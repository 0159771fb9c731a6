/*
 * Builds a non-modal find-and-replace tool window that keeps a FindSession's query in step with
 * its fields and shows the session's results. Each text edit or option toggle sends the whole
 * query through sendQuery. The buttons, Enter and F3 call the session's navigation and replace
 * slots directly, and the outcome comes back through resultsChanged into showResults. Showing the
 * dialog makes the session active and hiding it makes it inactive; the first show places the
 * dialog beside its parent window.
 */
#include "features/find/find_dialog.h"

#include "common/theme/theme_styles.h"
#include "common/widgets/retranslate.h"
#include "core/find/find_session.h"
#include "core/l10n/current_localizations.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kolvane {

// Qt::Tool makes a tool window kept above its parent. The widgets start without a parent; the
// layouts below reparent them to the dialog, which then owns them.
FindDialog::FindDialog(FindSession &session, const CurrentLocalizations &l10n, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_session(session)
    , m_l10n(l10n)
    , m_findLabel(new QLabel)
    , m_replaceLabel(new QLabel)
    , m_find(new QLineEdit)
    , m_replace(new QLineEdit)
    , m_matchCase(new QCheckBox)
    , m_wholeWords(new QCheckBox)
    , m_regex(new QCheckBox)
    , m_includeTags(new QCheckBox)
    , m_previous(new QPushButton)
    , m_next(new QPushButton)
    , m_replaceOne(new QPushButton)
    , m_replaceAll(new QPushButton)
    , m_close(new QPushButton)
    , m_result(new QLabel)
{
    setObjectName(QStringLiteral("find-dialog"));
    setModal(false);
    m_find->setObjectName(QStringLiteral("find-text"));
    m_replace->setObjectName(QStringLiteral("find-replacement"));
    m_matchCase->setObjectName(QStringLiteral("find-match-case"));
    m_wholeWords->setObjectName(QStringLiteral("find-whole-words"));
    m_regex->setObjectName(QStringLiteral("find-regex"));
    m_includeTags->setObjectName(QStringLiteral("find-include-tags"));
    m_previous->setObjectName(QStringLiteral("find-previous"));
    m_next->setObjectName(QStringLiteral("find-next"));
    m_replaceOne->setObjectName(QStringLiteral("find-replace"));
    m_replaceAll->setObjectName(QStringLiteral("find-replace-all"));
    m_close->setObjectName(QStringLiteral("find-close"));
    m_result->setObjectName(QStringLiteral("find-result"));
    m_findLabel->setBuddy(m_find);
    m_replaceLabel->setBuddy(m_replace);
    // Enter is the dialog's own key: no button takes it as the default.
    for (QPushButton *button : {m_previous, m_next, m_replaceOne, m_replaceAll, m_close})
        button->setAutoDefault(false);
    m_next->setProperty("filled", true);
    applyThemeStyle(*m_result, ThemeStyle::statusText);

    // Rows of label and field, the options two by two, the navigation and replace buttons split by
    // a stretch, then the result line beside Close.
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->addWidget(m_findLabel, 0, 0);
    fields->addWidget(m_find, 0, 1);
    fields->addWidget(m_replaceLabel, 1, 0);
    fields->addWidget(m_replace, 1, 1);
    auto *options = new QGridLayout;
    options->addWidget(m_matchCase, 0, 0);
    options->addWidget(m_wholeWords, 0, 1);
    options->addWidget(m_regex, 1, 0);
    options->addWidget(m_includeTags, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addStretch(1);
    buttons->addWidget(m_replaceOne);
    buttons->addWidget(m_replaceAll);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_result, 1);
    bottom->addWidget(m_close);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(12);
    column->addLayout(fields);
    column->addLayout(options);
    column->addLayout(buttons);
    column->addLayout(bottom);

    // The replacement belongs to the query too, so editing it also resends; the session always
    // gets a complete query.
    connect(m_find, &QLineEdit::textChanged, this, &FindDialog::sendQuery);
    connect(m_replace, &QLineEdit::textChanged, this, &FindDialog::sendQuery);
    for (QCheckBox *box : {m_matchCase, m_wholeWords, m_regex, m_includeTags})
        connect(box, &QCheckBox::toggled, this, &FindDialog::sendQuery);
    // The buttons act on the session directly; the dialog learns the outcome through
    // resultsChanged.
    connect(m_previous, &QPushButton::clicked, &m_session, &FindSession::findPrevious);
    connect(m_next, &QPushButton::clicked, &m_session, &FindSession::findNext);
    connect(m_replaceOne, &QPushButton::clicked, &m_session, &FindSession::replaceCurrent);
    connect(m_replaceAll, &QPushButton::clicked, &m_session, &FindSession::replaceAll);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(&m_session, &FindSession::resultsChanged, this, &FindDialog::showResults);
    retranslateOnLanguageChange(this, [this] { retranslate(); });
    sendQuery();
}

// Sets every visible text from the current localizations, then redraws the result line, whose
// words are localized as well.
void FindDialog::retranslate()
{
    setWindowTitle(m_l10n.text("findDialogTitle"));
    m_findLabel->setText(m_l10n.text("findField"));
    m_replaceLabel->setText(m_l10n.text("replaceField"));
    m_find->setAccessibleName(m_l10n.text("findField"));
    m_replace->setAccessibleName(m_l10n.text("replaceField"));
    m_matchCase->setText(m_l10n.text("findMatchCase"));
    m_wholeWords->setText(m_l10n.text("findWholeWords"));
    m_regex->setText(m_l10n.text("findRegex"));
    m_includeTags->setText(m_l10n.text("findIncludeTags"));
    m_previous->setText(m_l10n.text("findPrevious"));
    m_next->setText(m_l10n.text("findNext"));
    m_replaceOne->setText(m_l10n.text("findReplace"));
    m_replaceAll->setText(m_l10n.text("findReplaceAll"));
    m_close->setText(m_l10n.text("close"));
    showResults();
}

void FindDialog::sendQuery()
{
    m_session.setQuery({.pattern = m_find->text(),
                        .replacement = m_replace->text(),
                        .matchCase = m_matchCase->isChecked(),
                        .wholeWord = m_wholeWords->isChecked(),
                        .regex = m_regex->isChecked(),
                        .includeTags = m_includeTags->isChecked()});
}

// Decides the result line in a fixed order: pattern error, empty pattern, no match, then the
// count. The buttons are enabled only when there is at least one match.
void FindDialog::showResults()
{
    const TextMatcher &matcher = m_session.matcher();
    const bool found = m_session.total() > 0;
    for (QPushButton *button : {m_previous, m_next, m_replaceOne, m_replaceAll})
        button->setEnabled(found);
    // An error takes the warning style; the later branches restore the normal style first, so a
    // corrected pattern does not stay painted as a warning.
    if (!matcher.error().isEmpty()) {
        applyThemeStyle(*m_result, ThemeStyle::warningText);
        m_result->setText(m_l10n.text("findBadPattern", matcher.error()));
        return;
    }
    applyThemeStyle(*m_result, ThemeStyle::statusText);
    if (matcher.query().pattern.isEmpty()) {
        m_result->clear();
        return;
    }
    if (!found) {
        m_result->setText(m_l10n.text("findNoMatches"));
        return;
    }
    // With 12 matches and the third current, the line reads the "findCurrentMatch" text for 3, a
    // middle dot, then the plural text for 12; without a current number only the count is shown.
    QString text = m_l10n.plural("findMatchCount", m_session.total());
    if (const std::optional<qsizetype> number = m_session.currentNumber())
        text = m_l10n.text("findCurrentMatch", QString::number(*number)) + QStringLiteral(" · ")
               + text;
    m_result->setText(text);
}

void FindDialog::present(bool replace)
{
    show();
    raise();
    activateWindow();
    // Until there is something to find, typing goes to the query.
    QLineEdit *field = replace && !m_find->text().isEmpty() ? m_replace : m_find;
    // Asking to replace while the find field is empty still focuses find; selecting all lets the
    // first keystroke overwrite the old text.
    field->setFocus();
    field->selectAll();
}

void FindDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter and F3 step forward, with Shift back; returning early keeps QDialog's own handler from
    // getting Enter, while every other key goes to it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter || event->key() == Qt::Key_F3) {
        if (event->modifiers() & Qt::ShiftModifier)
            m_session.findPrevious();
        else
            m_session.findNext();
        return;
    }
    QDialog::keyPressEvent(event); // Escape closes
}

void FindDialog::showEvent(QShowEvent *event)
{
    // Placing only on the first show keeps wherever the user moves the dialog later, since
    // m_placed is never reset.
    QDialog::showEvent(event);
    if (!m_placed) {
        placeBesideParent();
        m_placed = true;
    }
    m_session.setActive(true);
}

void FindDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    m_session.setActive(false);
}

void FindDialog::placeBesideParent()
{
    const QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    if (!window)
        return;
    // Sizes the dialog first, so width() and size() below are its laid-out size.
    adjustSize();
    const QRect frame = window->frameGeometry();
    const QScreen *screen = window->screen();
    // With no screen the window's frame serves as the space, which can never hold the outside
    // spot, so the dialog goes inside the window.
    const QRect space = screen ? screen->availableGeometry() : frame;
    // Outside the window when the screen has room, so no pane is covered;
    // else over the window's far edge, at the height of its panes.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Example: with frame.right() at 1199 and a dialog 400 wide, x is 1207 and y 80 below the
    // frame top. A screen ending at 1919 fits it; one ending at 1439 does not (right edge 1606),
    // so x becomes 1199 - 400 - 24 = 775.
    QPoint at = rightToLeft ? QPoint(frame.left() - width() - 8, frame.top() + 80)
                            : QPoint(frame.right() + 8, frame.top() + 80);
    if (!space.contains(QRect(at, size())))
        at = rightToLeft ? QPoint(frame.left() + 24, frame.top() + 80)
                         : QPoint(frame.right() - width() - 24, frame.top() + 80);
    move(at);
}

} // namespace kolvane
