#pragma once

#include <QDialog>

#include <functional>

namespace kolvane {

class CurrentLocalizations;
class Preferences;

// "Clear everything?" with Cancel and Delete; only Delete runs `clear`.
// Opened without blocking; it deletes itself when closed.
QDialog *openClearConfirmation(QWidget *parent,
                               const CurrentLocalizations &l10n,
                               std::function<void()> clear);

// The welcome dialog: a title row with a sparkle, five paragraphs and
// "Get started".
class WelcomeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WelcomeDialog(const CurrentLocalizations &l10n, QWidget *parent = nullptr);
};

// Shows the welcome dialog unless it was seen already; closing it in any way
// marks it seen. Returns the dialog, or nullptr when it is not shown.
// Failures of the preferences never reach the user.
QDialog *
maybeShowOnboarding(QWidget *screen, Preferences &preferences, const CurrentLocalizations &l10n);

inline constexpr const char *kOnboardingPreference = "hasSeenOnboarding";

} // namespace kolvane
