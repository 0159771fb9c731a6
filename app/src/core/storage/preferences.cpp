/*
 * Wraps a QSettings store behind typed text and boolean accessors. Every setter and remove writes
 * through to disk at once via synced(), which checks the store's status and logs the file name on
 * failure, so each call's return value tells whether that one change reached storage.
 */
#include "core/storage/preferences.h"

#include "core/log/dev_log.h"
#include "core/storage/user_folders.h"

namespace kolvane {

Preferences::Preferences(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings))
{}

std::unique_ptr<Preferences> Preferences::openDefault()
{
    const QString file = UserFolders::settingsFile();
    // An override folder from UserFolders gives an ini file; otherwise the platform's native store
    // under the organisation and application name Kolvane is used.
    if (!file.isEmpty())
        return openFile(file);
    return std::unique_ptr<Preferences>(
        new Preferences(std::make_unique<QSettings>(QStringLiteral("Kolvane"), QStringLiteral("Kolvane"))));
}

std::unique_ptr<Preferences> Preferences::openFile(const QString &iniPath)
{
    return std::unique_ptr<Preferences>(
        new Preferences(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)));
}

std::optional<QString> Preferences::text(const QString &key) const
{
    const QVariant v = m_settings->value(key);
    // A stored boolean is not text, so it reads as absent here even though contains() still
    // reports the key.
    if (!v.isValid() || v.typeId() == QMetaType::Bool)
        return std::nullopt;
    return v.toString();
}

std::optional<bool> Preferences::boolean(const QString &key) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Ini files give back text; only the two spellings we write count.
    const QString s = v.toString();
    // Any other spelling, such as "1" or "yes", reads as absent rather than guessed.
    if (s == QLatin1String("true"))
        return true;
    if (s == QLatin1String("false"))
        return false;
    return std::nullopt;
}

bool Preferences::setText(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    return synced();
}

bool Preferences::setBoolean(const QString &key, bool value)
{
    m_settings->setValue(key, value);
    return synced();
}

bool Preferences::remove(const QString &key)
{
    m_settings->remove(key);
    return synced();
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

bool Preferences::synced()
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    qCWarning(logStorage).noquote() << "preferences write failed:" << m_settings->fileName();
    return false;
}

} // namespace kolvane
