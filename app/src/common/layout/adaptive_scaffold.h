#pragma once

#include <QWidget>

class QStackedLayout;

namespace kolvane {

// Shows its wide child while the window is wide, else its narrow child.
// Both children stay alive, so switching keeps their state.
class AdaptiveScaffold : public QWidget
{
    Q_OBJECT
public:
    AdaptiveScaffold(QWidget *narrow, QWidget *wide, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *current() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pickLayout();

    QStackedLayout *m_stack;
    QWidget *m_narrow;
    QWidget *m_wide;
    QWidget *m_watchedWindow = nullptr;
};

} // namespace kolvane
