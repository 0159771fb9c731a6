#pragma once

#include "core/l10n/app_localizations.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace kolvane {

class LocaleController;

// The table in force: the chosen locale's, or the one resolved from the
// system's preferred locales while none is chosen. Follows the controller
// and emits changed() when the table is replaced.
class CurrentLocalizations : public QObject
{
    Q_OBJECT
public:
    // The system's preferred locales, most preferred first (BCP 47 tags).
    using SystemLocales = std::function<QStringList()>;

    // Without `systemLocales`, QLocale::system().uiLanguages() is asked.
    explicit CurrentLocalizations(LocaleController &controller,
                                  SystemLocales systemLocales = {},
                                  QObject *parent = nullptr);

    [[nodiscard]] const AppLocalizations &state() const { return m_state; }

    [[nodiscard]] QString text(const char *key) const { return m_state.text(key); }
    [[nodiscard]] QString text(const char *key, const QString &argument) const
    {
        return m_state.text(key, argument);
    }
    [[nodiscard]] QString text(const char *key, const QStringList &arguments) const
    {
        return m_state.text(key, arguments);
    }
    [[nodiscard]] QString plural(const char *key, qint64 count) const
    {
        return m_state.plural(key, count);
    }

signals:
    void changed();

private:
    [[nodiscard]] AppLocalizations compute() const;
    void refresh();

    LocaleController &m_controller;
    SystemLocales m_systemLocales;
    AppLocalizations m_state;
};

} // namespace kolvane
