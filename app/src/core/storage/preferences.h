#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace kolvane {

// The preferences store: small boolean and text values under fixed keys.
// Reads and writes never throw; a store that cannot be written reports false
// and callers keep their current state.
class Preferences
{
public:
    // The user's store: the platform's settings, or the file below
    // KOLVANE_USER_DIR when that is set.
    static std::unique_ptr<Preferences> openDefault();
    // A store in the given ini file; tests use a file in a temporary folder.
    static std::unique_ptr<Preferences> openFile(const QString &iniPath);

    [[nodiscard]] std::optional<QString> text(const QString &key) const;
    [[nodiscard]] std::optional<bool> boolean(const QString &key) const;
    bool setText(const QString &key, const QString &value);
    bool setBoolean(const QString &key, bool value);
    bool remove(const QString &key);
    [[nodiscard]] bool contains(const QString &key) const;

private:
    explicit Preferences(std::unique_ptr<QSettings> settings);
    bool synced();

    std::unique_ptr<QSettings> m_settings;
};

} // namespace kolvane
