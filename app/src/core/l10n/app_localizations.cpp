#include "core/l10n/app_localizations.h"

#include "core/l10n/supported_locales.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <stdexcept>

Q_LOGGING_CATEGORY(logL10n, "kolvane.l10n")

namespace kolvane {
namespace {

// Compiled tables are loaded once and shared by every AppLocalizations value.
// One cache per process is right: a loaded table never changes, values are
// made from any thread (the tools, the workers) and the cache only grows to
// the 21 tables.
std::shared_ptr<QTranslator> loadTable(const QString &tableName)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    const QMutexLocker lock(&mutex);
    if (const auto it = loaded.constFind(tableName); it != loaded.constEnd())
        return *it;
    auto translator = std::make_shared<QTranslator>();
    const QString file = QStringLiteral(":/l10n/kolvane_%1.qm").arg(tableName);
    if (!translator->load(file)) {
        qCWarning(logL10n).noquote() << "text table missing:" << file;
        translator.reset();
    }
    loaded.insert(tableName, translator);
    return translator;
}

QString tableNameFor(const AppLocale &locale)
{
    const QString language = canonicalLanguage(locale.language);
    QString name = language;
    if (language == QLatin1String("zh") && locale.script == QLatin1String("Hant"))
        name = QStringLiteral("zh_Hant");
    else if (language == QLatin1String("es") && locale.region == QLatin1String("419"))
        name = QStringLiteral("es_419");
    for (const SupportedLocale &s : supportedLocales()) {
        if (s.tableName == name)
            return name;
    }
    throw std::invalid_argument("no text table for locale " + locale.tag().toStdString());
}

} // namespace

QString AppLocalizations::translate(const char *key, int count) const
{
    // Id-based tables keep every message under the empty context.
    for (const auto &table : {m_table, m_english}) {
        if (!table)
            continue;
        const QString found = table->translate("", key, nullptr, count);
        if (!found.isEmpty())
            return found;
    }
    return QString::fromUtf8(key);
}

QString AppLocalizations::text(const char *key) const
{
    return translate(key, -1);
}

QString AppLocalizations::text(const char *key, const QString &argument) const
{
    return text(key, QStringList{argument});
}

QString AppLocalizations::text(const char *key, const QStringList &arguments) const
{
    const QString found = translate(key, -1);
    // Put in by hand in one pass rather than with QString::arg, so that a
    // "%2" inside an argument (a file name, say) is kept as it is.
    QString out;
    out.reserve(found.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        qsizetype digit = i + 1;
        if (found[i] == u'%' && digit < found.size() && found[digit] == u'L')
            ++digit;
        const int index = found[i] == u'%' && digit < found.size() ? found[digit].digitValue() : -1;
        if (index >= 1 && index <= arguments.size()) {
            out += isolatedArgument(arguments[index - 1]);
            i = digit;
        } else {
            out += found[i];
        }
    }
    return out;
}

bool looksLikePath(QStringView text)
{
    if (text.startsWith(u'/') || text.startsWith(u"~/") || text.startsWith(u"\\\\"))
        return true;
    // "C:\\..." or "C:/..."
    return text.size() >= 3 && text[0].isLetter() && text[1] == u':'
           && (text[2] == u'\\' || text[2] == u'/');
}

// A count or a measure ("12", "23.5"): nothing in it can be reordered.
bool isPlainNumber(QStringView text)
{
    return !text.isEmpty() && text.front().isDigit()
           && std::all_of(text.begin(), text.end(), [](QChar c) {
                  return (c >= u'0' && c <= u'9') || c == u'.' || c == u',';
              });
}

QString isolatedArgument(const QString &argument)
{
    // An argument is a name, a path, a time or a count, never prose: set
    // apart, it keeps its own order inside a right-to-left sentence ("01 -
    // intro.mp4" does not become "intro.mp4 - 01") and cannot pull the
    // sentence's words around. A path reads left to right whatever the
    // script of its folders, as file managers show it. The marks draw
    // nothing in a left-to-right text.
    constexpr QChar leftToRightIsolate(0x2066);
    constexpr QChar firstStrongIsolate(0x2068);
    constexpr QChar popDirectionalIsolate(0x2069);
    if (isPlainNumber(argument))
        return argument;
    if (!looksLikePath(argument))
        return firstStrongIsolate + argument + popDirectionalIsolate;
    // Each folder name is set apart as well, so that two Arabic names in a
    // row still read left to right, folder before file.
    QString path(leftToRightIsolate);
    qsizetype from = 0;
    for (qsizetype i = 0; i <= argument.size(); ++i) {
        const bool end = i == argument.size();
        if (!end && argument[i] != u'/' && argument[i] != u'\\')
            continue;
        if (i > from)
            path += leftToRightIsolate + argument.mid(from, i - from) + popDirectionalIsolate;
        if (!end)
            path += argument[i];
        from = i + 1;
    }
    return path + popDirectionalIsolate;
}

QString AppLocalizations::plural(const char *key, qint64 count) const
{
    // Qt's plural rules take an int; counts beyond it only occur in theory.
    int n = int(std::clamp<qint64>(count, INT_MIN, INT_MAX));
    // Qt files 0 under Hindi's plural form, where CLDR (and Hindi usage) use
    // the form of 1, as for French and Portuguese.
    if (n == 0 && m_localeName == QLatin1String("hi"))
        n = 1;
    QString found = translate(key, n);
    const QString number = QString::number(count);
    found.replace(QLatin1String("%Ln"), number);
    return found.replace(QLatin1String("%n"), number);
}

AppLocalizations lookupAppLocalizations(const AppLocale &locale)
{
    AppLocalizations l10n;
    l10n.m_localeName = tableNameFor(locale);
    l10n.m_english = loadTable(QStringLiteral("en"));
    l10n.m_table = loadTable(l10n.m_localeName);
    return l10n;
}

AppLocalizations englishAppLocalizations()
{
    return lookupAppLocalizations(AppLocale{QStringLiteral("en"), {}, {}});
}

QString uiLanguage(const AppLocalizations &l10n)
{
    static const QRegularExpression separators(QStringLiteral("[_-]"));
    const QStringList pieces = l10n.localeName().split(separators);
    if (pieces.contains(QLatin1String("Hant")))
        return pieces.first() + QLatin1String("-Hant");
    return pieces.first();
}

TranslatorInstaller::~TranslatorInstaller()
{
    removeInstalled();
}

void TranslatorInstaller::install(const AppLocalizations &l10n)
{
    removeInstalled();
    // The last installed translator is asked first, so English goes in first.
    m_english = l10n.m_english;
    m_table = l10n.m_table == l10n.m_english ? nullptr : l10n.m_table;
    auto toolkit = std::make_shared<QTranslator>();
    // Our ids and the toolkit's contexts never meet; a language the system
    // has no toolkit table for keeps the toolkit's English.
    if (toolkit->load(QLocale(l10n.localeName()),
                      QStringLiteral("qtbase"),
                      QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_toolkit = std::move(toolkit);
        QCoreApplication::installTranslator(m_toolkit.get());
    }
    if (m_english)
        QCoreApplication::installTranslator(m_english.get());
    if (m_table)
        QCoreApplication::installTranslator(m_table.get());
}

void TranslatorInstaller::removeInstalled()
{
    for (const auto &translator : {m_table, m_english}) {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
    if (m_toolkit)
        QCoreApplication::removeTranslator(m_toolkit.get());
    m_toolkit.reset();
    m_table.reset();
    m_english.reset();
}

} // namespace kolvane
