/*
 * Splits a registry search into the picker's sections: imported, then system, then free (bundled),
 * each keeping the registry's order. While the registry does not yet include system fonts, the
 * system section is kept even when empty and carries a scanning row.
 */
#include "core/fonts/font_picker_sections.h"

namespace kolvane {

FontPickerSections FontPickerSections::of(const FontRegistry &registry, const QString &query)
{
    QList<FontFamilyInfo> imported, system, free;
    for (const FontFamilyInfo &info : registry.search(query)) {
        switch (info.source) {
        case FontSource::imported:
            imported.append(info);
            break;
        case FontSource::bundled:
            free.append(info);
            break;
        case FontSource::system:
            system.append(info);
            break;
        }
    }
    FontPickerSections result;
    const bool scanning = !registry.includesSystem();
    // noMatch only when nothing matched and no system scan is still pending.
    if (imported.isEmpty() && system.isEmpty() && free.isEmpty() && !scanning) {
        result.noMatch = true;
        return result;
    }
    if (!imported.isEmpty())
        result.sections.append({Id::imported, imported});
    // An empty system section is still listed while scanning, so the picker can show that more may
    // come.
    if (!system.isEmpty() || scanning)
        result.sections.append({Id::system, system, scanning});
    if (!free.isEmpty())
        result.sections.append({Id::free, free});
    return result;
}

QString FontPickerSections::idName(Id id)
{
    switch (id) {
    case Id::imported:
        return QStringLiteral("imported");
    case Id::system:
        return QStringLiteral("system");
    case Id::free:
        return QStringLiteral("free");
    }
    return {};
}

bool isCurrentFamily(const QString &family, const QString &current)
{
    return family.trimmed().compare(current.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace kolvane
