#pragma once

#include <QString>
#include <QStringView>

namespace kolvane {

// What a viewer reads of a line's text, counted in graphemes (a letter with
// its marks, a Thai syllable's stack, an emoji sequence: one each). Override
// blocks and drawings (\p1 ... \p0) count nothing; "\N", "\n" and line feeds
// break lines; "\h" is a space.
struct VisibleText
{
    int characters = 0; // every line together, breaks excluded
    int longestLine = 0;
    int lines = 0; // lines holding at least one visible character

    friend bool operator==(const VisibleText &, const VisibleText &) = default;
};

[[nodiscard]] VisibleText measureVisibleText(QStringView text);

} // namespace kolvane
