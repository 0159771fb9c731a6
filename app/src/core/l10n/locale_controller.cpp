#include "core/l10n/locale_controller.h"

#include "core/l10n/supported_locales.h"
#include "core/storage/preferences.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logL10n)

namespace kolvane {

LocaleController::LocaleController(Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    QMetaObject::invokeMethod(this, &LocaleController::loadStored, Qt::QueuedConnection);
}

void LocaleController::set(const std::optional<AppLocale> &locale)
{
    if (locale && !isSupportedLocale(*locale)) {
        qCWarning(logL10n).noquote() << "unsupported UI language ignored:" << locale->tag();
        return;
    }
    m_chosen = true;
    const QString key = QString::fromLatin1(kPreferenceKey);
    if (m_state != locale) {
        m_state = locale;
        emit changed();
    }
    // The choice already applies; a store that cannot be written only means
    // the next start follows the system again.
    if (locale)
        m_preferences.setText(key, locale->tag());
    else
        m_preferences.remove(key);
}

void LocaleController::loadStored()
{
    // A choice made before this ran is newer than what is stored.
    if (m_chosen)
        return;
    const std::optional<QString> stored = m_preferences.text(QString::fromLatin1(kPreferenceKey));
    if (!stored)
        return;
    const std::optional<AppLocale> locale = supportedLocaleForTag(*stored);
    if (!locale) {
        qCInfo(logL10n).noquote() << "stored UI language ignored:" << *stored;
        return;
    }
    m_state = locale;
    emit changed();
}

} // namespace kolvane
