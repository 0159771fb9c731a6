/*
 * Reads and writes the layout split as text such as "5,4,3;220" and converts between column shares
 * and pixel widths. fromText falls back to the default split on any malformed text; columnSizes
 * turns shares into widths, and setColumnSizes keeps dragged widths as the new shares.
 */
#include "core/editor_screen/workspace_split.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace kolvane {

WorkspaceSplit WorkspaceSplit::fromText(const QString &text)
{
    // "5,4,3;220": the column shares, then the timeline's height.
    const QStringList parts = text.split(QLatin1Char(';'));
    // Exactly one ';' is accepted; "5,4,3" alone or "5,4,3;220;1" gives the default split.
    if (parts.size() != 2)
        return {};
    const QStringList shares = parts[0].split(QLatin1Char(','));
    WorkspaceSplit split;
    QList<int> read;
    for (const QString &share : shares) {
        bool ok = false;
        const int value = share.toInt(&ok);
        if (!ok || value <= 0)
            return {};
        read.append(value);
    }
    bool ok = false;
    const int height = parts[1].toInt(&ok);
    // The share count must match the default's three, since split.columnShares is still the
    // default here: "5,4;220" gives the default split.
    if (read.size() != split.columnShares.size() || !ok || height <= 0)
        return {};
    split.columnShares = read;
    split.timelineHeight = height;
    return split;
}

QString WorkspaceSplit::toText() const
{
    QStringList shares;
    for (const int share : columnShares)
        shares.append(QString::number(share));
    return shares.join(QLatin1Char(',')) + QLatin1Char(';') + QString::number(timelineHeight);
}

QList<int> WorkspaceSplit::columnSizes(int total) const
{
    const int sum = std::accumulate(columnShares.begin(), columnShares.end(), 0);
    QList<int> sizes;
    int given = 0;
    for (qsizetype i = 0; i < columnShares.size(); ++i) {
        // The last column takes what rounding left over.
        const int size = i + 1 == columnShares.size()
                             ? total - given
                             : int(qint64(total) * columnShares[i] / std::max(sum, 1));
        sizes.append(size);
        given += size;
    }
    return sizes;
}

void WorkspaceSplit::setColumnSizes(const QList<int> &sizes)
{
    if (sizes.size() != columnShares.size()
        || std::any_of(sizes.begin(), sizes.end(), [](int s) { return s <= 0; }))
        return; // a collapsed column is not a share to remember
    columnShares = sizes;
}

int WorkspaceSplit::timelineHeightFor(int wanted, int windowHeight)
{
    // The upper bound is half the window but never below the minimum, so clamp always gets lo <=
    // hi: a 400-pixel window allows up to 200, a 200-pixel window only 160.
    return std::clamp(wanted, kMinTimelineHeight, std::max(kMinTimelineHeight, windowHeight / 2));
}

} // namespace kolvane
