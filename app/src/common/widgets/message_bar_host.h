#pragma once

#include "common/widgets/message_bars.h"

#include <QFrame>

#include <chrono>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class TimerHandle;
class Timers;

// The one place message bars are drawn: a strip at the bottom of the screen
// with the text, an optional action button and a close control. A new bar
// replaces the old; a bar that is not persistent goes after kTimeout, a bound
// one when its object is destroyed.
class MessageBarHost : public QFrame, public MessageBars
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTimeout{4000};

    MessageBarHost(Timers &timers, const CurrentLocalizations &l10n, QWidget *parent = nullptr);
    ~MessageBarHost() override;

    void show(MessageBar bar) override;
    void dismiss();

    [[nodiscard]] QString text() const;
    [[nodiscard]] QPushButton *actionButton() const { return m_action; }
    [[nodiscard]] QToolButton *closeButton() const { return m_close; }

private:
    void runAction();
    void hideBar();

    Timers &m_timers;
    QLabel *m_text;
    QPushButton *m_action;
    QToolButton *m_close;
    MessageBar m_bar;
    QMetaObject::Connection m_binding; // to the destruction of the bar's boundTo
    std::unique_ptr<TimerHandle> m_timeout;
};

} // namespace kolvane
