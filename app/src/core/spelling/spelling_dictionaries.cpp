/*
 * Finds Hunspell dictionary pairs on disk, picks one for a language name, and copies new ones into
 * a folder of the user's. findDictionaries scans the given folders in order and keeps the first
 * dictionary seen for each name. dictionaryFor searches that list by exact name, then by the usual
 * region of the bare language, then by any dictionary of the same bare language. importDictionary
 * writes into a folder that a later scan can include.
 */
#include "core/spelling/spelling_dictionaries.h"

#include "core/storage/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace kolvane {
namespace {

// The dictionary most readers of a bare language expect.
QString usualRegion(const QString &language)
{
    static const QHash<QString, QString> usual{
        {QStringLiteral("en"), QStringLiteral("en_US")},
        {QStringLiteral("pt"), QStringLiteral("pt_BR")},
        {QStringLiteral("uk"), QStringLiteral("uk_UA")},
        {QStringLiteral("vi"), QStringLiteral("vi_VN")},
        {QStringLiteral("hi"), QStringLiteral("hi_IN")},
        {QStringLiteral("ko"), QStringLiteral("ko_KR")},
        {QStringLiteral("ar"), QStringLiteral("ar")},
    };
    // A language missing from the table gets itself as the region: "de" gives "de_DE", "fr" gives
    // "fr_FR".
    return usual.value(language, language + u'_' + language.toUpper());
}

} // namespace

QStringList systemDictionaryFolders()
{
    return {QStringLiteral("/usr/share/hunspell"),
            QStringLiteral("/usr/share/myspell"),
            QStringLiteral("/usr/share/myspell/dicts")};
}

QString importedDictionaryFolder()
{
    return UserFolders::appSupport() + QStringLiteral("/dictionaries");
}

QString userWordsFolder()
{
    return UserFolders::appSupport() + QStringLiteral("/spelling");
}

QList<SpellingDictionary> findDictionaries(const QStringList &folders)
{
    QList<SpellingDictionary> found;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo &dic : dir.entryInfoList({QStringLiteral("*.dic")}, QDir::Files)) {
            const QString language = dic.completeBaseName();
            const QString aff = dir.filePath(language + QStringLiteral(".aff"));
            // Hyphenation and thesaurus files share the folders.
            if (seen.contains(language) || language.startsWith(u"hyph_") || !QFile::exists(aff))
                continue;
            // Regional names linked to one dictionary ("ar_EG" -> "ar") are listed once.
            const QFileInfo target(dic.canonicalFilePath());
            // A symlink into this same folder whose target has another name is skipped: with
            // ar_EG.dic linking to ar.dic, only ar is listed.
            if (dic.isSymLink()
                && target.absolutePath() == QFileInfo(dir.absolutePath()).canonicalFilePath()
                && target.completeBaseName() != language)
                continue;
            seen.insert(language);
            found.append({language, aff, dic.absoluteFilePath()});
        }
    }
    // Sorting by name comes after the scan, so the first-folder-wins choice is already made, since
    // duplicates were dropped.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return a.language < b.language;
    });
    return found;
}

SpellingDictionary dictionaryFor(const QList<SpellingDictionary> &dictionaries,
                                 const QString &language)
{
    // "pt-BR" becomes "pt_BR", with bare "pt"; matching below is case-insensitive.
    const QString wanted = QString(language).replace(u'-', u'_');
    const QString bare = wanted.section(u'_', 0, 0).toLower();
    // The exact name is tried first, then the usual region: "en" tries "en" and then "en_US".
    for (const QString &name : {wanted, usualRegion(bare)}) {
        for (const SpellingDictionary &d : dictionaries) {
            if (d.language.compare(name, Qt::CaseInsensitive) == 0)
                return d;
        }
    }
    for (const SpellingDictionary &d : dictionaries) {
        // The list is sorted by name, so the alphabetically first dictionary of the language wins;
        // an empty bare name matches nothing.
        if (!bare.isEmpty() && d.language.section(u'_', 0, 0).toLower() == bare)
            return d;
    }
    return {};
}

bool importDictionary(const QString &dicPath, const QString &folder, QString *error)
{
    const QFileInfo dic(dicPath);
    // The .aff is looked for beside the .dic, under the same base name.
    const QString aff = dic.absolutePath() + u'/' + dic.completeBaseName() + QStringLiteral(".aff");
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!dic.isFile() || !QFile::exists(aff))
        return fail(QStringLiteral("no .dic and .aff pair at ") + dicPath);
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make ") + folder);
    for (const QString &from : {dic.absoluteFilePath(), aff}) {
        const QString to = folder + u'/' + QFileInfo(from).fileName();
        // The old file is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return fail(QStringLiteral("cannot copy ") + from);
    }
    return true;
}

} // namespace kolvane
