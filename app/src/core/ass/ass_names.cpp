/*
 * Checks whether a name avoids the characters that break ASS Style and Dialogue fields, scanning
 * the name once against a small forbidden set.
 */
#include "core/ass/ass_names.h"

namespace kolvane {
namespace {

bool containsAny(QStringView text, QStringView characters)
{
    for (QChar c : text) {
        if (characters.contains(c))
            return true;
    }
    return false;
}

} // namespace

bool fitsStyleName(QStringView name)
{
    return !containsAny(name, u",\r\n");
}

bool fitsFontName(QStringView name)
{
    return !containsAny(name, u",\r\n\\{}");
}

} // namespace kolvane
