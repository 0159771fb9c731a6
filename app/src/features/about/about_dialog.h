#pragma once

#include <QDialog>

namespace kolvane {

class CurrentLocalizations;
class LicenseRegistry;

// The program's name and version, and the licences of what ships with it
// (the subtitle fonts among them): a list of packages, the chosen one's text
// beside it.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(const LicenseRegistry &licenses,
                const CurrentLocalizations &l10n,
                QWidget *parent = nullptr);
};

void showAboutDialog(QWidget *parent,
                     const LicenseRegistry &licenses,
                     const CurrentLocalizations &l10n);

} // namespace kolvane
