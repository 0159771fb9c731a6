/*
 * Holds the text table in force. compute() builds it from the controller's chosen locale or, while
 * none is chosen, from the system's preferred tags resolved to a supported locale. refresh() runs
 * on each controller change and emits changed() only when the table actually differs.
 */
#include "core/l10n/current_localizations.h"

#include "core/l10n/locale_controller.h"
#include "core/l10n/supported_locales.h"

#include <QLocale>

namespace kolvane {

// m_state is computed in the initializer list, so it depends on m_controller and m_systemLocales
// being declared, and therefore initialized, before it.
CurrentLocalizations::CurrentLocalizations(LocaleController &controller,
                                           SystemLocales systemLocales,
                                           QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_systemLocales(systemLocales ? std::move(systemLocales)
                                    : [] { return QLocale::system().uiLanguages(); })
    , m_state(compute())
{
    connect(&controller, &LocaleController::changed, this, &CurrentLocalizations::refresh);
}

AppLocalizations CurrentLocalizations::compute() const
{
    if (const auto &chosen = m_controller.state())
        return lookupAppLocalizations(*chosen);
    return lookupAppLocalizations(resolveAppLocale(localesFromTags(m_systemLocales())));
}

void CurrentLocalizations::refresh()
{
    AppLocalizations next = compute();
    // Equality compares only table names. A switch between locales that share a table, such as
    // "fr-FR" and "fr-CA", emits nothing.
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit changed();
}

} // namespace kolvane
