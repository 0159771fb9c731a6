#pragma once

#include "core/l10n/app_locale.h"
#include "core/l10n/app_localizations.h"

#include <QDialog>

#include <optional>

namespace kolvane {

// The language picker: "System language" first, then the supported locales
// by their own names, the current choice marked. Choosing a row closes the
// dialog; chosen() then holds the row's value (none for "System language"),
// so that choosing the system differs from dismissing.
class LanguageDialog : public QDialog
{
    Q_OBJECT
public:
    LanguageDialog(const AppLocalizations &l10n,
                   const std::optional<AppLocale> &current,
                   QWidget *parent = nullptr);

    // Set once a row was chosen; empty after dismissal.
    [[nodiscard]] const std::optional<std::optional<AppLocale>> &chosen() const { return m_chosen; }

private:
    std::optional<std::optional<AppLocale>> m_chosen;
};

// Shows the dialog modally and returns what was chosen (empty when dismissed).
std::optional<std::optional<AppLocale>> pickLanguage(QWidget *parent,
                                                     const AppLocalizations &l10n,
                                                     const std::optional<AppLocale> &current);

} // namespace kolvane
