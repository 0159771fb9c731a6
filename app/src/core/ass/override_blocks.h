#pragma once

#include <QRegularExpression>

namespace kolvane {

// An override block: "{", anything but "}", "}". A "{" with no later "}" is
// ordinary text.
[[nodiscard]] inline const QRegularExpression &overrideBlockPattern()
{
    static const QRegularExpression re(QStringLiteral("\\{[^}]*\\}"));
    return re;
}

} // namespace kolvane
