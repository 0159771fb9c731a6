/*
 * Reads and writes the document's spelling settings, which are kept as extra [Script Info]
 * entries, and filters a line's visible words down to the misspelt ones. Keys match
 * case-insensitively and values are trimmed. The ignore list is one space-separated value:
 * withIgnoredWord rebuilds it and withInfoKey stores it, each returning a changed copy of the
 * info.
 */
#include "core/spelling/document_spelling.h"

#include "core/spelling/spell_checker.h"

#include <QStringList>

#include <algorithm>

namespace kolvane {
namespace {

QString infoValue(const AssScriptInfo &info, QStringView key)
{
    // The first entry whose name matches wins; a missing key gives an empty string.
    for (const auto &[name, value] : info.extra) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value.trimmed();
    }
    return {};
}

} // namespace

QString documentSpellingLanguage(const AssScriptInfo &info)
{
    const QString own = infoValue(info, spelling_keys::kLanguage);
    return own.isEmpty() ? info.language : own;
}

QSet<QString> documentIgnoredWords(const AssScriptInfo &info)
{
    const QStringList words
        = infoValue(info, spelling_keys::kIgnore).split(u' ', Qt::SkipEmptyParts);
    // Duplicates in the stored list collapse into one entry of the set.
    return {words.begin(), words.end()};
}

AssScriptInfo withInfoKey(const AssScriptInfo &info, QStringView key, const QString &value)
{
    AssScriptInfo changed = info.copy();
    auto &extra = changed.extra;
    const auto at = std::find_if(extra.begin(), extra.end(), [key](const auto &entry) {
        return entry.first.compare(key, Qt::CaseInsensitive) == 0;
    });
    if (value.isEmpty()) {
        if (at != extra.end())
            extra.erase(at);
    } else if (at != extra.end()) {
        at->second = value;
    } else {
        extra.append({key.toString(), value});
    }
    return changed;
}

AssScriptInfo withIgnoredWord(const AssScriptInfo &info, const QString &word)
{
    QStringList words = infoValue(info, spelling_keys::kIgnore).split(u' ', Qt::SkipEmptyParts);
    // A word already listed leaves the list as it was, so repeats are not stored twice.
    if (!words.contains(word))
        words.append(word);
    return withInfoKey(info, spelling_keys::kIgnore, words.join(u' '));
}

QList<TextWord>
misspeltWords(const SpellChecker &checker, const QSet<QString> &ignored, const QString &text)
{
    QList<TextWord> wrong;
    for (TextWord &word : visibleWords(text)) {
        if (!ignored.contains(word.word) && !checker.isCorrect(word.word))
            wrong.append(std::move(word));
    }
    return wrong;
}

} // namespace kolvane
