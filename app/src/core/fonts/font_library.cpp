/*
 * Manages the user's imported font files. importFile checks the suffix, asks the native renderer
 * library for the family name, copies the file into the user folder under a free name and appends
 * it to the store. remove deletes the file only when it lies inside the user folder, then drops
 * the entry by path. After either change, fontsChanged rewrites the configuration files and tells
 * the renderer to forget what it cached for the user folder. paths() and confFiles() fill their
 * caches on first use.
 */
#include "core/fonts/font_library.h"

#include "core/ass/ass_names.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_DECLARE_LOGGING_CATEGORY(logBundledFonts)

namespace kolvane {

FontLibrary::FontLibrary(std::unique_ptr<FontStore> store,
                         FontNative &native,
                         PathsSource paths,
                         QString platform,
                         Environment environment)
    : m_store(std::move(store))
    , m_native(native)
    , m_pathsSource(std::move(paths))
    , m_platform(std::move(platform))
    , m_environment(std::move(environment))
{}

QList<ImportedFont> FontLibrary::imported()
{
    // Reads the store afresh on each call; the list is not cached here.
    return m_store->load();
}

const FontPaths &FontLibrary::paths()
{
    // The source runs once and m_paths is never reset, so the returned reference stays valid for
    // the library's lifetime.
    if (!m_paths)
        m_paths = m_pathsSource();
    return *m_paths;
}

std::optional<FontConfigFiles> FontLibrary::confFiles(QString *error)
{
    // A failed write leaves m_conf empty, so the next call tries again; fontsChanged replaces it
    // after each import or removal.
    if (!m_conf)
        m_conf = writeConf(error);
    return m_conf;
}

std::optional<FontConfigFiles> FontLibrary::writeConf(QString *error)
{
    const FontPaths &dirs = paths();
    // mkpath also succeeds when the folder already exists, so this fails only when the folder
    // cannot be created, and then the writer never runs.
    if (!QDir().mkpath(dirs.userDir)) {
        if (error)
            *error = QStringLiteral("cannot create ") + dirs.userDir;
        return std::nullopt;
    }
    const FontConfigWriter writer(
        dirs.shippedDir, dirs.userDir, dirs.cacheDir, m_platform, m_environment);
    return writer.writeAll(dirs.confDir, error);
}

std::optional<ImportedFont> FontLibrary::pickAndImport()
{
    // With no picker set, this behaves like a cancelled dialog.
    const std::optional<QString> chosen = m_pick ? m_pick() : std::nullopt;
    if (!chosen)
        return std::nullopt;
    return importFile(*chosen);
}

QString FontLibrary::freeTargetFor(const QString &source)
{
    const QFileInfo info(source);
    const QDir user(paths().userDir);
    // For "My Font.TTF" with that name taken, the loop tries "My Font_<ms>.ttf" and counts up; the
    // first try keeps the source's suffix case, later tries lower it.
    QString target = user.filePath(info.fileName());
    // A clash gets a time stamp; the loop only matters for two imports of
    // one name within the same millisecond.
    for (qint64 ms = QDateTime::currentMSecsSinceEpoch(); QFileInfo::exists(target); ++ms)
        target = user.filePath(QStringLiteral("%1_%2.%3")
                                   .arg(info.completeBaseName())
                                   .arg(ms)
                                   .arg(info.suffix().toLower()));
    return target;
}

std::optional<ImportedFont> FontLibrary::importFile(const QString &path)
{
    // The suffix check needs no file access; a missing path or a folder is refused next.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("ttf") && suffix != QLatin1String("otf"))
        return std::nullopt;
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    // Nothing is returned when the library cannot read the file or is missing, and the import
    // stops without copying.
    const std::optional<QString> family = familyOf(path);
    if (!family)
        return std::nullopt;
    // Such a family could be written neither into a Style line nor into "\fn".
    if (!fitsFontName(*family)) {
        qCWarning(logBundledFonts).noquote()
            << "font import refused: unusable family name" << *family;
        return std::nullopt;
    }
    // QFile::copy does not create folders, so the user folder must exist first.
    if (!QDir().mkpath(paths().userDir)) {
        qCWarning(logBundledFonts).noquote()
            << "font import failed: cannot create" << paths().userDir;
        return std::nullopt;
    }
    const QString target = freeTargetFor(path);
    // QFile::copy refuses an existing target, which is why freeTargetFor picked a name not yet
    // present.
    if (!QFile::copy(path, target)) {
        qCWarning(logBundledFonts).noquote() << "font import failed: cannot copy" << path;
        return std::nullopt;
    }
    // The stored path is the copy in the user folder, not the source; remove relies on this to
    // delete it.
    const ImportedFont font{target, *family};
    QList<ImportedFont> fonts = m_store->load();
    fonts.append(font);
    m_store->save(fonts);
    fontsChanged();
    return font;
}

void FontLibrary::remove(const ImportedFont &font)
{
    // Only our own copies are deleted: an entry migrated from an older version
    // may point at the user's original file elsewhere, which stays.
    const QString user = QDir::cleanPath(paths().userDir) + QLatin1Char('/');
    // Both sides are cleaned and the folder gets a trailing slash, so a sibling folder whose name
    // merely starts with the user folder's name does not count as inside.
    const bool ours = QDir::cleanPath(QFileInfo(font.path).absoluteFilePath()).startsWith(user);
    QFile file(font.path);
    // A failed delete is only logged; the entry is still removed from the store below.
    if (ours && file.exists() && !file.remove())
        qCWarning(logBundledFonts).noquote() << "font delete failed:" << file.errorString();
    QList<ImportedFont> fonts = m_store->load();
    // Matching is by path, so every entry with that path goes, whatever its family.
    fonts.removeIf([&](const ImportedFont &f) { return f.path == font.path; });
    m_store->save(fonts);
    fontsChanged();
}

std::optional<QString> FontLibrary::familyOf(const QString &path)
{
    try {
        const std::optional<QList<FontFace>> faces = m_native.queryFile(path);
        // Only the first face's family names the file.
        if (!faces || faces->isEmpty())
            return std::nullopt;
        return faces->first().family;
    } catch (const FontNativeUnavailable &e) {
        qCWarning(logBundledFonts).noquote() << "font query unavailable:" << e.message();
        return std::nullopt;
    }
}

void FontLibrary::fontsChanged()
{
    QString error;
    // Rewrites even when files are cached, so confFiles returns the new set; on failure the cache
    // becomes empty and the renderer is not told.
    m_conf = writeConf(&error);
    if (!m_conf) {
        qCWarning(logBundledFonts).noquote() << "font configuration failed:" << error;
        return;
    }
    try {
        // Only the contexts built on full(HanFallback::ja) are asked to forget the user folder.
        m_native.invalidateDir(m_conf->full(HanFallback::ja), paths().userDir);
    } catch (const FontNativeUnavailable &e) {
        qCWarning(logBundledFonts).noquote()
            << "font cache invalidation unavailable:" << e.message();
    }
}

QString FontLibrary::legacyAliasOf(const QString &path)
{
    // Static, so the pattern is built once.
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9]"));
    QString name = QFileInfo(path).completeBaseName();
    // Each character outside ASCII letters and digits becomes one underscore: "my-font 2.ttf"
    // gives "Custom_my_font_2".
    return QStringLiteral("Custom_") + name.replace(other, QStringLiteral("_"));
}

QHash<QString, QString> FontLibrary::legacyAliases()
{
    QHash<QString, QString> aliases;
    for (const ImportedFont &font : m_store->load())
        aliases.insert(legacyAliasOf(font.path), font.family);
    return aliases;
}

} // namespace kolvane
