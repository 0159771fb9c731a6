#pragma once

#include <QIcon>
#include <QWidget>

class QLabel;
class QPushButton;

namespace kolvane {

// The placeholder shown where a list has nothing yet: icon in a tinted circle,
// title, message and an optional action button, centred and scrollable.
class EmptyState : public QWidget
{
    Q_OBJECT
public:
    EmptyState(const QIcon &icon, const QString &title, const QString &message,
               QPushButton *action = nullptr, QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &message);
    [[nodiscard]] QLabel *titleLabel() const { return m_title; }
    [[nodiscard]] QLabel *messageLabel() const { return m_message; }

private:
    QLabel *m_title;
    QLabel *m_message;
};

} // namespace kolvane
