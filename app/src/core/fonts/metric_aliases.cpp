#include "core/fonts/metric_aliases.h"

namespace kolvane {

const QList<MetricAlias> &metricAliases()
{
    // Helvetica, Times and Courier share the widths of their Windows
    // counterparts, so they take the same stand-ins before their URW clones.
    static const QList<MetricAlias> aliases{
        {QStringLiteral("Arial"),
         {QStringLiteral("Arimo"),
          QStringLiteral("Liberation Sans"),
          QStringLiteral("Albany"),
          QStringLiteral("Albany AMT")}},
        {QStringLiteral("Helvetica"),
         {QStringLiteral("Arimo"),
          QStringLiteral("Liberation Sans"),
          QStringLiteral("Nimbus Sans"),
          QStringLiteral("TeX Gyre Heros")}},
        {QStringLiteral("Arial Narrow"),
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")}},
        {QStringLiteral("Times New Roman"),
         {QStringLiteral("Tinos"),
          QStringLiteral("Liberation Serif"),
          QStringLiteral("Thorndale"),
          QStringLiteral("Thorndale AMT")}},
        {QStringLiteral("Times"),
         {QStringLiteral("Tinos"),
          QStringLiteral("Liberation Serif"),
          QStringLiteral("Nimbus Roman"),
          QStringLiteral("TeX Gyre Termes")}},
        {QStringLiteral("Courier New"),
         {QStringLiteral("Cousine"),
          QStringLiteral("Liberation Mono"),
          QStringLiteral("Cumberland"),
          QStringLiteral("Cumberland AMT")}},
        {QStringLiteral("Courier"),
         {QStringLiteral("Cousine"),
          QStringLiteral("Liberation Mono"),
          QStringLiteral("Nimbus Mono PS"),
          QStringLiteral("TeX Gyre Cursor")}},
        {QStringLiteral("Calibri"), {QStringLiteral("Carlito")}},
        {QStringLiteral("Cambria"), {QStringLiteral("Caladea")}},
        {QStringLiteral("Georgia"), {QStringLiteral("Gelasio")}},
        {QStringLiteral("Palatino Linotype"),
         {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella")}},
        {QStringLiteral("Bookman Old Style"),
         {QStringLiteral("URW Bookman"), QStringLiteral("TeX Gyre Bonum")}},
        {QStringLiteral("Century Schoolbook"),
         {QStringLiteral("C059"), QStringLiteral("TeX Gyre Schola")}},
    };
    // The language guarantees the static is initialized once, even with concurrent first calls.
    return aliases;
}

QStringList metricStandIns(const QString &family)
{
    // Surrounding white space is ignored, so a name padded with spaces still matches.
    const QString name = family.trimmed();
    for (const MetricAlias &alias : metricAliases()) {
        // The whole string must match, so a family that is a prefix of another finds only its own
        // entry. The first match among the thirteen entries is returned.
        if (alias.family.compare(name, Qt::CaseInsensitive) == 0)
            return alias.standIns;
    }
    // An unknown family, or an empty name, gets an empty list.
    return {};
}

} // namespace kolvane
