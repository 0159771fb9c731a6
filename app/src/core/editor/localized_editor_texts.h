#pragma once

#include "core/editor/editor_services.h"
#include "core/l10n/app_localizations.h"

#include <functional>

namespace kolvane {

// The editor's texts from the program's text tables. The table is asked for
// at every lookup, so a change of language applies to the next command.
class LocalizedEditorTexts final : public EditorTexts
{
public:
    using Source = std::function<AppLocalizations()>;
    explicit LocalizedEditorTexts(Source current)
        : m_current(std::move(current))
    {}
    // Always the texts of `table`; englishAppLocalizations() where no
    // language is chosen (tools, tests).
    explicit LocalizedEditorTexts(AppLocalizations table)
        : m_current([table = std::move(table)] { return table; })
    {}

    [[nodiscard]] QString localeName() const override { return m_current().localeName(); }
    [[nodiscard]] QString text(const char *key) const override { return m_current().text(key); }
    [[nodiscard]] QString text(const char *key, const QString &argument) const override
    {
        return m_current().text(key, argument);
    }
    [[nodiscard]] QString plural(const char *key, qint64 count) const override
    {
        return m_current().plural(key, count);
    }

private:
    Source m_current;
};

} // namespace kolvane
