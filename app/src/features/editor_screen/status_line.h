#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;

// The editor's status message in small dim text (two lines at most) with a
// close control, and the command the message offers (StatusText::withAction)
// as a flat button. Takes no room while there is no message; a change of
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
    [[nodiscard]] QPushButton *actionButton() const { return m_action; }

signals:
    // The offered command's key was chosen.
    void actionRequested(const QByteArray &actionKey);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void elide();
    void refreshAction();

    EditorController &m_editor;
    const CurrentLocalizations &m_l10n;
    QLabel *m_text;
    QPushButton *m_action;
    QByteArray m_actionKey;
    QToolButton *m_close;
    QString m_message;
};

} // namespace kolvane
