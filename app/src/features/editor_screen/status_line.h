#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;

// The editor's status message in small dim text (two lines at most) with a
// close control. Takes no room while there is no message; a change of
// language shows the message in the new one.
class StatusLine : public QWidget
{
    Q_OBJECT
public:
    StatusLine(EditorController &editor,
               const CurrentLocalizations &l10n,
               QWidget *parent = nullptr);

    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QToolButton *closeButton() const { return m_close; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void elide();

    EditorController &m_editor;
    QLabel *m_text;
    QToolButton *m_close;
    QString m_message;
};

} // namespace kolvane
