#include "core/spelling/spell_checker.h"

#include "core/spelling/visible_words.h"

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
    return unspaced.contains(language.section(u'_', 0, 0).toLower());
}

// Hunspell wants words in its dictionary's own encoding.
QString encodingName(Hunspell &hunspell)
{
    const QString name = QString::fromStdString(hunspell.get_dict_encoding());
    return name.isEmpty() ? QStringLiteral("ISO-8859-1") : name;
}

} // namespace

std::shared_ptr<SpellChecker> SpellChecker::load(const SpellingDictionary &dictionary,
                                                 const QStringList &userWords)
{
    // Hunspell takes missing files for an empty dictionary: every word wrong.
    if (dictionary.language.isEmpty() || !QFileInfo(dictionary.affPath).isReadable()
        || !QFileInfo(dictionary.dicPath).isReadable())
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(dictionary.affPath.toLocal8Bit().constData(),
                                               dictionary.dicPath.toLocal8Bit().constData());
    std::shared_ptr<SpellChecker> checker(
        new SpellChecker(std::move(hunspell), dictionary.language));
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
    const QString plain = normalised(word);
    const std::lock_guard lock(m_lock);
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
    m_known.insert(plain, true);
}

} // namespace kolvane
