#pragma once

#include <QDialog>

class QListWidget;
class QStackedWidget;

namespace kolvane {

class CurrentLocalizations;

// The program's preferences: a list of pages beside the page shown. Each page
// is a widget that applies its own changes at once; features add theirs with
// addPage.
class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreferencesDialog(const CurrentLocalizations &l10n, QWidget *parent = nullptr);

    void addPage(const QString &title, QWidget *page);
    [[nodiscard]] int pageCount() const;

private:
    QListWidget *m_pages;
    QStackedWidget *m_stack;
};

} // namespace kolvane
