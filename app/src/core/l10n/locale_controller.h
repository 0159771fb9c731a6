#pragma once

#include "core/l10n/app_locale.h"

#include <QObject>

#include <optional>

namespace kolvane {

class Preferences;

// Holds the UI language the user chose, or none while the system's
// preferences are followed. The choice is kept in the preferences under
// "appLocale" (the locale's tag) and read back right after construction, on
// the next turn of the event loop. Store failures never reach the user.
class LocaleController : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kPreferenceKey = "appLocale";

    explicit LocaleController(Preferences &preferences, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<AppLocale> &state() const { return m_state; }

    // Replaces the choice at once and stores it; none removes "appLocale".
    // A locale outside the supported list is ignored.
    void set(const std::optional<AppLocale> &locale);

signals:
    void changed();

private:
    void loadStored();

    Preferences &m_preferences;
    std::optional<AppLocale> m_state;
    bool m_chosen = false; // set() ran: the stored value is stale
};

} // namespace kolvane
