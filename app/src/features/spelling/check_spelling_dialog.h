#pragma once

#include "core/spelling/spelling_walk.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kolvane {

class CurrentLocalizations;
class EditorController;
class SpellingService;

struct CheckSpellingServices
{
    EditorController &editor;
    SpellingService &spelling;
    const CurrentLocalizations &l10n;
};

// Walks through the document's misspelt words one by one. Change and Change
// all are undo steps of the document; Ignore all stores the word in the
// document's ignore list; Add puts it in the user's dictionary.
class CheckSpellingDialog : public QDialog
{
    Q_OBJECT
public:
    CheckSpellingDialog(CheckSpellingServices services, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<SpellingStop> &current() const { return m_stop; }
    [[nodiscard]] QLineEdit *replacement() const { return m_replacement; }

    void change();
    void changeAll();
    void ignore();
    void ignoreAll();
    void add();

private:
    void replace(bool everywhere);
    // After a change of the document the next stop waits for its check.
    void moveOn(qsizetype replacedLength, bool everywhere, bool documentChanged);
    void findNext();
    void showStop();

    CheckSpellingServices m_services;
    SpellingWalk m_walk;
    std::optional<SpellingStop> m_stop;
    bool m_waiting = false;
    QLabel *m_context = nullptr;
    QLineEdit *m_replacement = nullptr;
    QListWidget *m_suggestions = nullptr;
    QList<QPushButton *> m_actions;
};

// Opens the dialog and returns at once; it deletes itself when closed.
CheckSpellingDialog *showCheckSpellingDialog(QWidget *parent, CheckSpellingServices services);

} // namespace kolvane
