#pragma once

#include "core/fonts/font_native.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace kolvane {

// In order of precedence: a family with faces from several places takes the
// first of these.
enum class FontSource : std::uint8_t { imported, bundled, system };

// The scripts a family covers, each with its bit in a face's `cov`.
enum class FontScript : std::uint8_t { tr, ru, el, ar, ja, zh };

[[nodiscard]] QList<FontScript> scriptsOf(int cov);
[[nodiscard]] QString scriptCode(FontScript script); // "TR", "RU", ...

struct FontFamilyInfo
{
    QString name; // as the scan first spelled it
    FontSource source = FontSource::system;
    int cov = 0;

    [[nodiscard]] QList<FontScript> scripts() const { return scriptsOf(cov); }
    friend bool operator==(const FontFamilyInfo &, const FontFamilyInfo &) = default;
};

// The family that draws text set in another, as the renderer picks it.
struct FamilyMatch
{
    QString face;         // as the scan spelled it
    bool standIn = false; // a metric-compatible family in place of the one asked for
    friend bool operator==(const FamilyMatch &, const FamilyMatch &) = default;
};

// The families a scan found, sorted by source, then by name ignoring case.
class FontRegistry
{
public:
    FontRegistry() = default;

    // Families are told apart ignoring case; faces with no family are left out.
    [[nodiscard]] static FontRegistry fromFaces(const QList<FontFace> &faces,
                                                const QString &shippedDir,
                                                const QString &userDir,
                                                bool includesSystem);

    [[nodiscard]] const QList<FontFamilyInfo> &families() const { return m_families; }
    [[nodiscard]] bool includesSystem() const { return m_includesSystem; }
    // Every family whose name contains the trimmed query, ignoring case.
    [[nodiscard]] QList<FontFamilyInfo> search(const QString &query) const;
    [[nodiscard]] std::optional<FontFamilyInfo> find(const QString &name) const;
    [[nodiscard]] bool has(const QString &name) const { return find(name).has_value(); }
    // The family itself, else its first metric-compatible stand-in that was
    // found; nothing when an unrelated fallback face would draw it.
    [[nodiscard]] std::optional<FamilyMatch> match(const QString &name) const;

private:
    QList<FontFamilyInfo> m_families;
    QHash<QString, qsizetype> m_byName; // lower-cased name -> index
    bool m_includesSystem = false;
};

} // namespace kolvane
