/*
 * Shows the editor's status message and the action it offers, and follows the editor's changed
 * signal whenever the status part changes. refresh reads the message and action key from the
 * editor state, shows or hides the whole line and lays the text out again. The layout fits the
 * message into the label's current width as at most two lines, and does so again on each resize. A
 * language change asks the editor to write its status anew and relabels the action button.
 */
#include "features/editor_screen/status_line.h"

#include "common/theme/theme_styles.h"
#include "common/widgets/close_button.h"
#include "core/editor/editor_controller.h"
#include "core/l10n/current_localizations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QToolButton>

namespace kolvane {
namespace {

// The text as it fits in two lines of `width`, the second cut with an ellipsis.
QString twoLines(const QString &text, const QFont &font, int width)
{
    // A zero width (before the first layout) or an empty text comes back unchanged.
    if (width <= 0 || text.isEmpty())
        return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Only the first line is laid out; rest is the index of the first character that did not fit.
    // For "alpha beta gamma delta" where "alpha beta " fits, rest is 11 and "gamma delta" becomes
    // the second line, elided to the width.
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    const int rest = first.textStart() + first.textLength();
    layout.endLayout();
    if (rest >= text.size())
        return text;
    return text.left(rest).trimmed() + QLatin1Char('\n')
           + QFontMetrics(font).elidedText(text.mid(rest), Qt::ElideRight, width);
}

} // namespace

StatusLine::StatusLine(EditorController &editor, const CurrentLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_l10n(l10n)
    , m_text(new QLabel)
    , m_action(new QPushButton)
    , m_close(makeCloseButton("statusClose", l10n))
{
    setObjectName(QStringLiteral("statusLine"));
    m_text->setObjectName(QStringLiteral("statusText"));
    QFont small = m_text->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_text->setFont(small);
    applyThemeStyle(*m_text, ThemeStyle::statusText);
    // Ignored horizontally, so a long message cannot widen the row; the label takes what the row
    // gives it, and the text is cut to that width.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_close->setIconSize(QSize(14, 14));
    m_close->setFixedSize(24, 24);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 6, 0, 0);
    row->setSpacing(8);
    m_action->setObjectName(QStringLiteral("statusAction"));
    m_action->setFlat(true);
    m_action->hide();
    row->addWidget(m_text, 1);
    row->addWidget(m_action, 0, Qt::AlignTop);
    row->addWidget(m_close, 0, Qt::AlignTop);
    connect(m_action, &QPushButton::clicked, this, [this] {
        if (!m_actionKey.isEmpty())
            emit actionRequested(m_actionKey);
    });
    // Closing clears the editor's status; the line then hides through the changed signal and
    // refresh, not directly.
    connect(m_close, &QToolButton::clicked, &editor, &EditorController::clearStatus);
    connect(&editor, &EditorController::changed, this, [this](EditorChanges what) {
        if (what & EditorChange::status)
            refresh();
    });
    // Hidden explicitly, so that moving it to another layout keeps it hidden.
    hide();
    refresh();
}

void StatusLine::refreshAction()
{
    const std::optional<StatusText> &status = m_editor.state().status;
    // Without a status, or a status with no action, the key is empty and the button is hidden.
    m_actionKey = status ? status->action() : QByteArray();
    m_action->setVisible(!m_actionKey.isEmpty());
    if (!m_actionKey.isEmpty()) {
        m_action->setText(m_l10n.text(m_actionKey.constData()));
        m_action->setAccessibleName(m_action->text());
    }
}

void StatusLine::refresh()
{
    refreshAction();
    const QString message = m_editor.state().statusMessage.value_or(QString());
    // Nothing to do when the message is unchanged and the visibility already matches it; the
    // constructor's first call, with no message and the line hidden, ends here.
    if (message == m_message && isHidden() == message.isEmpty())
        return;
    m_message = message;
    m_text->setToolTip(message);
    // A line shown just now may still have width 0, in which case the text is set unwrapped; the
    // resize that follows lays it out again.
    setVisible(!message.isEmpty());
    elide();
}

void StatusLine::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The editor keeps the message as text ids; it writes them out anew and
    // publishes, which refreshes this line.
    if (event->type() == QEvent::LanguageChange) {
        m_editor.retranslateStatus();
        // The button's label is read from m_l10n, so it is renewed here as well.
        refreshAction();
    }
}

void StatusLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elide();
}

void StatusLine::elide()
{
    m_text->setText(twoLines(m_message, m_text->font(), m_text->width()));
}

} // namespace kolvane
