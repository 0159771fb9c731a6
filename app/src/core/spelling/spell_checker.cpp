/*
 * Wraps a Hunspell dictionary for one language, adding cached answers, a lock for use from several
 * threads, and rules that pass words the dictionary cannot judge. load checks the files, builds
 * the checker, reads the dictionary's scripts from the TRY line of its .aff file and adds the
 * user's words. isCorrect passes words in unspaced or foreign scripts, then normalises apostrophes
 * and looks in the cache before asking Hunspell. Words go to Hunspell in the dictionary's
 * encoding, or in UTF-8 when Qt does not know that encoding, and suggestions come back through the
 * matching decoder.
 */
#include "core/spelling/spell_checker.h"

#include "core/spelling/visible_words.h"

#include <QFile>
#include <QFileInfo>

#include <hunspell.hxx>

namespace kolvane {
namespace {

// Typographic apostrophes read as the dictionaries' plain one.
QString normalised(const QString &word)
{
    QString plain = word;
    plain.replace(u'\u2019', u'\'').replace(u'\u02BC', u'\'');
    return plain;
}

bool isUnspacedLanguage(const QString &language)
{
    static const QStringList unspaced{QStringLiteral("th"),
                                      QStringLiteral("lo"),
                                      QStringLiteral("km"),
                                      QStringLiteral("my"),
                                      QStringLiteral("zh"),
                                      QStringLiteral("ja")};
    // Only the part before '_' counts, case-folded: "zh_TW" and "ZH" both match zh.
    return unspaced.contains(language.section(u'_', 0, 0).toLower());
}

// Hunspell wants words in its dictionary's own encoding.
QString encodingName(Hunspell &hunspell)
{
    const QString name = QString::fromStdString(hunspell.get_dict_encoding());
    return name.isEmpty() ? QStringLiteral("ISO-8859-1") : name;
}

// The first script of a word's letters; Common when it has none.
QChar::Script scriptOfWord(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t c = word[i].unicode();
        // A character outside the Basic Multilingual Plane is a surrogate pair, read as one code
        // point, so the index skips the low half.
        if (word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(word[i], word[i + 1]);
            ++i;
        }
        const QChar::Script script = QChar::script(c);
        // Unknown, Inherited and Common sort below every real script, so marks, digits and
        // punctuation are passed over.
        if (script > QChar::Script_Common)
            return script;
    }
    return QChar::Script_Common;
}

// The scripts a dictionary is written in, read from the letters its TRY line
// lists for suggestions; none when it has no such line.
QSet<QChar::Script> scriptsOf(const QString &affPath, const QString &encoding)
{
    QFile file(affPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Needs "TRY", a space or tab, and at least one more byte: "TRY a" is the shortest line
        // taken.
        if (line.size() < 5 || !line.startsWith("TRY") || (line[3] != ' ' && line[3] != '\t'))
            continue;
        QStringDecoder decode(encoding.toLatin1().constData());
        const QByteArray letters = line.mid(4).trimmed();
        // When Qt cannot decode the encoding, the letters are read as Latin-1 rather than the line
        // being dropped.
        const QString text = decode.isValid() ? decode.decode(letters) : QString::fromLatin1(letters);
        QSet<QChar::Script> scripts;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar::Script script = scriptOfWord(QStringView(text).mid(i, 1));
            if (script > QChar::Script_Common)
                scripts.insert(script);
        }
        // Only the first TRY line is read.
        return scripts;
    }
    return {};
}

} // namespace

std::shared_ptr<SpellChecker> SpellChecker::load(const SpellingDictionary &dictionary,
                                                 const QStringList &userWords)
{
    // Hunspell takes missing files for an empty dictionary: every word wrong.
    if (dictionary.language.isEmpty() || !QFileInfo(dictionary.affPath).isReadable()
        || !QFileInfo(dictionary.dicPath).isReadable())
        return nullptr;
    // Hunspell takes its paths as byte strings, so they are passed in the local 8-bit encoding.
    auto hunspell = std::make_unique<Hunspell>(dictionary.affPath.toLocal8Bit().constData(),
                                               dictionary.dicPath.toLocal8Bit().constData());
    std::shared_ptr<SpellChecker> checker(
        new SpellChecker(std::move(hunspell), dictionary.language));
    checker->m_scripts = scriptsOf(dictionary.affPath, encodingName(*checker->m_hunspell));
    for (const QString &word : userWords)
        checker->add(word);
    return checker;
}

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> hunspell, QString language)
    : m_hunspell(std::move(hunspell))
    , m_language(std::move(language))
    , m_unspacedLanguage(isUnspacedLanguage(m_language))
{
    const QString encoding = encodingName(*m_hunspell);
    m_encoder = QStringEncoder(encoding.toLatin1().constData());
    m_decoder = QStringDecoder(encoding.toLatin1().constData());
    // An encoding name Qt does not know leaves the converters invalid, and UTF-8 is used instead.
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        m_encoder = QStringEncoder(QStringConverter::Utf8);
        m_decoder = QStringDecoder(QStringConverter::Utf8);
    }
}

SpellChecker::~SpellChecker() = default;

std::string SpellChecker::encoded(const QString &word) const
{
    const QByteArray bytes = m_encoder.encode(word);
    return bytes.toStdString();
}

bool SpellChecker::isCorrect(const QString &word) const
{
    if (!m_unspacedLanguage && isUnspacedScript(word))
        return true;
    // A word in another script than the dictionary's (a name in Latin
    // letters in an Arabic line) is not this dictionary's to judge.
    if (!m_scripts.isEmpty()) {
        const QChar::Script script = scriptOfWord(word);
        if (script > QChar::Script_Common && !m_scripts.contains(script))
            return true;
    }
    const QString plain = normalised(word);
    const std::lock_guard lock(m_lock);
    // The cache is keyed on the normalised word, so both apostrophe forms share one answer. The
    // lock also guards Hunspell, which is shared across threads.
    const auto known = m_known.constFind(plain);
    if (known != m_known.cend())
        return *known;
    const bool correct = m_hunspell->spell(encoded(plain));
    m_known.insert(plain, correct);
    return correct;
}

QStringList SpellChecker::suggest(const QString &word) const
{
    const std::lock_guard lock(m_lock);
    QStringList suggestions;
    for (const std::string &s : m_hunspell->suggest(encoded(normalised(word))))
        suggestions.append(m_decoder.decode(QByteArrayView(s.data(), qsizetype(s.size()))));
    return suggestions;
}

void SpellChecker::add(const QString &word)
{
    const QString plain = normalised(word);
    const std::lock_guard lock(m_lock);
    m_hunspell->add(encoded(plain));
    // The cache entry is set as well, or a word cached earlier as wrong would stay wrong.
    m_known.insert(plain, true);
}

} // namespace kolvane
