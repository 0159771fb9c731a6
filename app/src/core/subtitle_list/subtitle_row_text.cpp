/*
 * Builds the texts of one subtitle list row: its readable title, its time span with style name,
 * and a spaced list of undrawable characters.
 */
#include "core/subtitle_list/subtitle_row_text.h"

namespace kolvane::subtitle_row {

QString title(const AssEvent &line, const QString &emptyText)
{
    const QString text = line.plainText();
    // Only the test is trimmed; a line with real text is returned as it is, with its outer spaces
    // kept.
    return text.trimmed().isEmpty() ? emptyText : text;
}

QString timing(const AssEvent &line)
{
    return formatAssTime(line.start()) + QStringLiteral(" → ") + formatAssTime(line.end())
           + kStyleSeparator + line.style();
}

QString missingCharacters(const QList<char32_t> &missing)
{
    QString out;
    for (const char32_t c : missing) {
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

} // namespace kolvane::subtitle_row
