#pragma once

#include <QString>

#include <optional>

namespace kolvane::test {

// A text as a reader sees it: the directional isolates that the lookup sets
// around each argument draw nothing, so tests compare without them.
inline QString shown(QString text)
{
    for (const char16_t mark : {u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
        text.remove(QChar(mark));
    return text;
}

inline std::optional<QString> shown(const std::optional<QString> &text)
{
    return text ? std::optional<QString>(shown(*text)) : std::nullopt;
}

} // namespace kolvane::test
