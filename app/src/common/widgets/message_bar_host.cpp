/*
 * Draws message bars. show() takes in a new MessageBar, puts its text and action into the strip,
 * ties dismissal to the bar's boundTo object and, unless the bar is persistent, starts a timeout.
 * dismiss(), the timeout, the close button and the action all end in hideBar(), which drops the
 * binding and the bar and hides the strip.
 */
#include "common/widgets/message_bar_host.h"

#include "common/widgets/close_button.h"
#include "core/timing/timers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace kolvane {

MessageBarHost::MessageBarHost(Timers &timers, const CurrentLocalizations &l10n, QWidget *parent)
    : QFrame(parent)
    , m_timers(timers)
    , m_text(new QLabel)
    , m_action(new QPushButton)
    , m_close(makeCloseButton("messageBarClose", l10n))
{
    setObjectName(QStringLiteral("messageBar"));
    setProperty("card", true);
    m_text->setObjectName(QStringLiteral("messageBarText"));
    m_text->setWordWrap(true);
    m_action->setObjectName(QStringLiteral("messageBarAction"));
    m_action->setFlat(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 8, 6);
    row->setSpacing(8);
    row->addWidget(m_text, 1);
    row->addWidget(m_action);
    row->addWidget(m_close);
    connect(m_action, &QPushButton::clicked, this, &MessageBarHost::runAction);
    connect(m_close, &QToolButton::clicked, this, &MessageBarHost::dismiss);
    // Starts hidden until the first show().
    hide();
}

MessageBarHost::~MessageBarHost() = default;

void MessageBarHost::show(MessageBar bar)
{
    // The previous bar's destroyed connection is cut first, so an old boundTo cannot dismiss the
    // new bar.
    disconnect(m_binding);
    m_bar = std::move(bar);
    if (m_bar.boundTo)
        m_binding = connect(m_bar.boundTo, &QObject::destroyed, this, &MessageBarHost::dismiss);
    m_text->setText(m_bar.text);
    m_action->setText(m_bar.actionLabel);
    m_action->setAccessibleName(m_bar.actionLabel);
    // The button shows only when there is both a label and an action to run.
    m_action->setVisible(!m_bar.actionLabel.isEmpty() && m_bar.action);
    // The old timer handle is released before a new one is taken; a persistent bar keeps none.
    m_timeout.reset();
    if (!m_bar.persistent)
        // Hides without releasing the timer: it is still running this callback.
        m_timeout = m_timers.singleShot(kTimeout, [this] { hideBar(); });
    QFrame::show();
}

void MessageBarHost::dismiss()
{
    m_timeout.reset();
    hideBar();
}

void MessageBarHost::hideBar()
{
    disconnect(m_binding);
    m_bar = {};
    hide();
}

QString MessageBarHost::text() const
{
    // Empty while the strip is hidden, so callers see only the text of a bar on screen.
    return isVisibleTo(parentWidget()) ? m_bar.text : QString();
}

void MessageBarHost::runAction()
{
    // Dismissed first: the action may show a bar of its own.
    const std::function<void()> action = m_bar.action;
    // The action was copied out above because dismiss() clears m_bar, which holds the stored
    // callback.
    dismiss();
    if (action)
        action();
}

} // namespace kolvane
