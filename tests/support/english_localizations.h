#pragma once

#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"

#include <QTemporaryDir>

#include <memory>

namespace kolvane::test {

// The English table in force, held the way the program's providers hold the
// current one, for widgets under test that read their texts from it.
class EnglishLocalizations
{
public:
    [[nodiscard]] CurrentLocalizations &operator*() { return m_l10n; }
    [[nodiscard]] CurrentLocalizations *operator->() { return &m_l10n; }
    // Puts another language in force, as the language menu does.
    void switchTo(QStringView tag) { m_locale.set(AppLocale::fromTag(tag)); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Preferences> m_preferences
        = Preferences::openFile(m_dir.filePath(QStringLiteral("settings.ini")));
    LocaleController m_locale{*m_preferences};
    CurrentLocalizations m_l10n{m_locale, [] {
                                    return QStringList{QStringLiteral("en-US")};
                                }};
};

} // namespace kolvane::test
