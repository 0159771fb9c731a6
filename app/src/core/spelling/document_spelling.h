#pragma once

#include "core/ass/ass_model.h"
#include "core/spelling/visible_words.h"

#include <QSet>
#include <QString>

namespace kolvane {

class SpellChecker;

// The document's spelling settings live in its [Script Info] under keys of
// their own, so they travel with the file.
namespace spelling_keys {
inline constexpr auto kLanguage = u"Kolvane Spelling Language";
inline constexpr auto kIgnore = u"Kolvane Spelling Ignore"; // words parted by spaces
} // namespace spelling_keys

// The language the document is checked in: its own choice, else the
// language of its script info ("en", which dictionaryFor widens).
[[nodiscard]] QString documentSpellingLanguage(const AssScriptInfo &info);
[[nodiscard]] QSet<QString> documentIgnoredWords(const AssScriptInfo &info);

// The script info with `key` set to `value`; an empty value removes the key.
[[nodiscard]] AssScriptInfo
withInfoKey(const AssScriptInfo &info, QStringView key, const QString &value);
// The script info with `word` added to the ignore list.
[[nodiscard]] AssScriptInfo withIgnoredWord(const AssScriptInfo &info, const QString &word);

// The visible words of `text` the checker does not know, ignored words left out.
[[nodiscard]] QList<TextWord>
misspeltWords(const SpellChecker &checker, const QSet<QString> &ignored, const QString &text);

} // namespace kolvane
