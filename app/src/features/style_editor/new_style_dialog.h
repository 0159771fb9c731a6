#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolvane {

class CurrentLocalizations;

// "New style": one name field, proposed as "Style_" and the clock's
// milliseconds. Enter does not submit; only Add gives the name. A name that
// a Style line cannot carry (a comma) is refused with a message.
class NewStyleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewStyleDialog(const CurrentLocalizations &l10n, QWidget *parent = nullptr);
    [[nodiscard]] QLineEdit *field() const { return m_field; }

    // The typed name, or nothing when cancelled or dismissed.
    [[nodiscard]] static std::optional<QString> ask(const CurrentLocalizations &l10n,
                                                    QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void checkName();

    const CurrentLocalizations &m_l10n;
    QLineEdit *m_field;
    QLabel *m_error;
    QPushButton *m_add = nullptr;
};

} // namespace kolvane
