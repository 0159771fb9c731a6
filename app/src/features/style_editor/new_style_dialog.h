#pragma once

#include <QDialog>

class QLineEdit;

namespace kolvane {

// "New style": one name field, proposed as "Style_" and the clock's
// milliseconds. Enter does not submit; only Add gives the name.
class NewStyleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewStyleDialog(QWidget *parent = nullptr);
    [[nodiscard]] QLineEdit *field() const { return m_field; }

    // The typed name, or nothing when cancelled or dismissed.
    [[nodiscard]] static std::optional<QString> ask(QWidget *parent);

private:
    QLineEdit *m_field;
};

} // namespace kolvane
