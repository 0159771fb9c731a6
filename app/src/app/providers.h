#pragma once

#include "app/lazy.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/licenses/license_registry.h"
#include "core/storage/box_database.h"
#include "core/storage/preferences.h"
#include "core/window/method_channel.h"
#include "core/window/window_title.h"

#include <memory>

namespace kolvane {

// The shared instances of the program. Created once by the entry point and
// passed by reference; every service is made on first use and lives for the
// whole run. Nothing here is a global.
class Providers
{
public:
    struct Setup
    {
        std::shared_ptr<BoxDatabase> boxes;
        MethodChannels *channels = nullptr;
        // Factory for the preferences store; the default opens the user's.
        std::function<std::unique_ptr<Preferences>()> preferences;
        // The system's preferred UI languages; the default asks the platform.
        CurrentLocalizations::SystemLocales systemLocales;
    };

    explicit Providers(Setup setup);
    ~Providers();
    Providers(const Providers &) = delete;
    Providers &operator=(const Providers &) = delete;

    BoxDatabase &boxDatabase() { return *m_boxes; }
    MethodChannels &channels() { return *m_channels; }
    Preferences &preferences() { return m_preferences.get(); }
    WindowTitle &windowTitle() { return m_windowTitle.get(); }
    LicenseRegistry &licenses() { return m_licenses; }
    // The UI language the user chose (none: follow the system).
    LocaleController &localeController() { return m_localeController.get(); }
    // The text table in force; read texts with appLocalizations().text(key).
    CurrentLocalizations &appLocalizations() { return m_appLocalizations.get(); }

private:
    std::shared_ptr<BoxDatabase> m_boxes;
    MethodChannels *m_channels;
    Lazy<Preferences> m_preferences;
    Lazy<WindowTitle> m_windowTitle;
    LicenseRegistry m_licenses;
    // Declared in dependency order: the table holder refers to the controller.
    Lazy<LocaleController> m_localeController;
    Lazy<CurrentLocalizations> m_appLocalizations;
};

} // namespace kolvane
