#include "core/fonts/font_registry.h"

#include "core/fonts/metric_aliases.h"

#include <QDir>

#include <algorithm>

namespace kolvane {

QList<FontScript> scriptsOf(int cov)
{
    QList<FontScript> scripts;
    // Only the six low bits are read, one per FontScript value in declaration order: cov 0b010001
    // gives tr and ja.
    for (int bit = 0; bit < 6; ++bit) {
        if (cov & (1 << bit))
            scripts.append(FontScript(bit));
    }
    return scripts;
}

QString scriptCode(FontScript script)
{
    static const char *const codes[] = {"TR", "RU", "EL", "AR", "JA", "ZH"};
    // Indexed by the enum's value, so this table must follow the enum's order.
    return QString::fromLatin1(codes[int(script)]);
}

namespace {

// Below the folder, not the folder itself.
bool isInside(const QString &file, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // The trailing slash keeps "/fonts2/a.ttf" out of "/fonts", and keeps the folder itself out.
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(file).startsWith(root);
}

FontSource sourceOf(const FontFace &face, const QString &shippedDir, const QString &userDir)
{
    // The user folder is checked first, so a user folder lying inside the shipped one still yields
    // imported.
    if (isInside(face.file, userDir))
        return FontSource::imported;
    if (isInside(face.file, shippedDir))
        return FontSource::bundled;
    return FontSource::system;
}

} // namespace

FontRegistry FontRegistry::fromFaces(const QList<FontFace> &faces,
                                     const QString &shippedDir,
                                     const QString &userDir,
                                     bool includesSystem)
{
    QList<FontFamilyInfo> infos;
    QHash<QString, qsizetype> byKey;
    for (const FontFace &face : faces) {
        if (face.family.isEmpty())
            continue;
        const QString key = face.family.toLower();
        const FontSource source = sourceOf(face, shippedDir, userDir);
        const auto found = byKey.constFind(key);
        if (found == byKey.constEnd()) {
            byKey.insert(key, infos.size());
            // The first face spells the family's name; later faces differing only in case merge
            // into it.
            infos.append({face.family, source, face.cov});
            continue;
        }
        FontFamilyInfo &info = infos[*found];
        // FontSource is declared in precedence order, so min keeps imported over bundled over
        // system.
        info.source = std::min(info.source, source);
        info.cov |= face.cov;
    }
    std::stable_sort(infos.begin(), infos.end(), [](const auto &a, const auto &b) {
        if (a.source != b.source)
            return a.source < b.source;
        return a.name.toLower() < b.name.toLower();
    });
    FontRegistry registry;
    registry.m_families = std::move(infos);
    registry.m_includesSystem = includesSystem;
    for (qsizetype i = 0; i < registry.m_families.size(); ++i)
        registry.m_byName.insert(registry.m_families[i].name.toLower(), i);
    return registry;
}

QList<FontFamilyInfo> FontRegistry::search(const QString &query) const
{
    const QString q = query.trimmed().toLower();
    // An empty or blank query returns every family.
    if (q.isEmpty())
        return m_families;
    QList<FontFamilyInfo> found;
    for (const FontFamilyInfo &info : m_families) {
        if (info.name.toLower().contains(q))
            found.append(info);
    }
    return found;
}

std::optional<FontFamilyInfo> FontRegistry::find(const QString &name) const
{
    const auto found = m_byName.constFind(name.trimmed().toLower());
    if (found == m_byName.constEnd())
        return std::nullopt;
    return m_families[*found];
}

std::optional<FamilyMatch> FontRegistry::match(const QString &name) const
{
    if (const std::optional<FontFamilyInfo> own = find(name))
        return FamilyMatch{own->name, false};
    for (const QString &standIn : metricStandIns(name)) {
        if (const std::optional<FontFamilyInfo> found = find(standIn))
            return FamilyMatch{found->name, true};
    }
    return std::nullopt;
}

} // namespace kolvane
