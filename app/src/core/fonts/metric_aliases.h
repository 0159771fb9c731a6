#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kolvane {

// A family that scripts often name but few machines have, with the families
// drawn with the same advance widths in its place, so that lines keep their
// width and line breaks. The shipped face comes first: every machine then
// draws the same one.
struct MetricAlias
{
    QString family;
    QStringList standIns;
};

// The common metric-compatible families, after fontconfig's own
// 30-metric-aliases rules, which the generated configuration leaves out.
[[nodiscard]] const QList<MetricAlias> &metricAliases();

// The stand-ins of `family` in order of preference (ignoring case); empty
// for a family without any.
[[nodiscard]] QStringList metricStandIns(const QString &family);

} // namespace kolvane
