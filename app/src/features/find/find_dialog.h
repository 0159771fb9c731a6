#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kolvane {

class CurrentLocalizations;
class FindSession;

// Find and replace beside the editor: not modal, so lines can be edited and
// played while it is open, and closing it keeps what was typed. Enter goes to
// the next match, Shift+Enter to the previous, Escape closes.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    FindDialog(FindSession &session, const CurrentLocalizations &l10n, QWidget *parent);

    // Shows the dialog beside its window with the find field (or, for
    // replacing, the replace field) ready to type in.
    void present(bool replace);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void retranslate();
    void sendQuery();
    void showResults();
    void placeBesideParent();

    FindSession &m_session;
    const CurrentLocalizations &m_l10n;
    QLabel *m_findLabel;
    QLabel *m_replaceLabel;
    QLineEdit *m_find;
    QLineEdit *m_replace;
    QCheckBox *m_matchCase;
    QCheckBox *m_wholeWords;
    QCheckBox *m_regex;
    QCheckBox *m_includeTags;
    QPushButton *m_previous;
    QPushButton *m_next;
    QPushButton *m_replaceOne;
    QPushButton *m_replaceAll;
    QPushButton *m_close;
    QLabel *m_result;
    bool m_placed = false;
};

} // namespace kolvane
