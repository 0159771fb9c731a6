/*
 * Finds the folder of shipped subtitle fonts, reads its manifest.json into families and files, and
 * gives the licence registry one entry per family. resolve tries the folder beside the executable,
 * then the installed data folder, then up to three parent folders, and accepts each only if it
 * holds the manifest. parse checks the JSON shape through ManifestReader, which stops at the first
 * bad key and records its dotted path. Only the file, family, licence and licence-file values are
 * kept; the other keys are checked for their type only.
 */
#include "core/fonts/bundled_fonts.h"

#include "core/install/install_layout.h"
#include "core/licenses/license_registry.h"
#include "core/storage/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(logBundledFonts, "kolvane.fonts")

namespace kolvane {

namespace {

// How far above the executable's folder a source checkout may sit:
// build/bin/ is two levels below the root.
constexpr int kSourceTreeLevels = 3;

// Only the manifest's presence is checked, not the font files.
bool holdsManifest(const QString &dir)
{
    return QFileInfo::exists(dir + QLatin1Char('/')
                             + QLatin1String(BundledFontManifest::kFileName));
}

// Reads the manifest's JSON, keeping the first problem with the path of the
// key where it was found ("families[2].files[0].weight").
class ManifestReader
{
public:
    [[nodiscard]] const QString &error() const { return m_error; }

    // out may be null to check a key's type without keeping its value.
    bool text(const QJsonObject &object, const QString &where, const char *key, QString *out)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isString())
            return fail(where, key, value, "a string");
        if (out)
            *out = value.toString();
        return true;
    }

    // JSON numbers arrive as doubles: 400 and 400.0 pass, 400.5 fails. The value is checked only,
    // never returned.
    bool integer(const QJsonObject &object, const QString &where, const char *key)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        const double number = value.toDouble();
        if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number)
            return fail(where, key, value, "an integer");
        return true;
    }

    bool array(const QJsonObject &object, const QString &where, const char *key, QJsonArray *out)
    {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isArray())
            return fail(where, key, value, "an array");
        *out = value.toArray();
        return true;
    }

    // The error names only where, since an array element has no key.
    bool object(const QJsonValue &value, const QString &where, QJsonObject *out)
    {
        if (!value.isObject()) {
            m_error = QStringLiteral("%1 must be an object").arg(where);
            return false;
        }
        *out = value.toObject();
        return true;
    }

    // Only the item types are checked and the array is not returned; an empty array passes.
    bool textArray(const QJsonObject &object, const QString &where, const char *key)
    {
        QJsonArray items;
        if (!array(object, where, key, &items))
            return false;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (!items.at(i).isString()) {
                m_error = QStringLiteral("%1 must hold only strings").arg(path(where, key));
                return false;
            }
        }
        return true;
    }

    // For example, where "families[2]" and key "license" give "families[2].license"; an empty
    // where, as for root keys, gives just the key.
    static QString path(const QString &where, const char *key)
    {
        return where.isEmpty() ? QString::fromLatin1(key)
                               : where + QLatin1Char('.') + QLatin1String(key);
    }

private:
    // A missing key reads "families[0].family is missing"; a present key of the wrong type reads
    // "families[0].family must be a string".
    bool fail(const QString &where, const char *key, const QJsonValue &value, const char *expected)
    {
        m_error
            = value.isUndefined()
                  ? QStringLiteral("%1 is missing").arg(path(where, key))
                  : QStringLiteral("%1 must be %2").arg(path(where, key), QLatin1String(expected));
        return false;
    }

    QString m_error;
};

std::optional<BundledFontFile>
parseFile(ManifestReader &reader, const QJsonValue &value, const QString &where)
{
    QJsonObject object;
    BundledFontFile file;
    // The checks stop at the first failure, so the reported error is the first problem in this
    // order.
    if (!reader.object(value, where, &object) || !reader.text(object, where, "file", &file.file)
        || !reader.integer(object, where, "weight") || !reader.integer(object, where, "bytes")
        || !reader.text(object, where, "sha256", nullptr))
        return std::nullopt;
    return file;
}

std::optional<BundledFontFamily>
parseFamily(ManifestReader &reader, const QJsonValue &value, const QString &where)
{
    QJsonObject object;
    BundledFontFamily family;
    QJsonArray files;
    if (!reader.object(value, where, &object)
        || !reader.text(object, where, "family", &family.family)
        || !reader.text(object, where, "group", nullptr)
        || !reader.text(object, where, "license", &family.license)
        || !reader.text(object, where, "licenseFile", &family.licenseFile)
        || !reader.textArray(object, where, "scripts")
        || !reader.array(object, where, "files", &files))
        return std::nullopt;
    // A single bad file fails the family, and parse then fails the whole manifest.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const auto file
            = parseFile(reader, files.at(i), QStringLiteral("%1.files[%2]").arg(where).arg(i));
        if (!file)
            return std::nullopt;
        family.files.append(*file);
    }
    return family;
}

// A manifest that does not load gives an empty list with a warning; a family whose licence file
// cannot be read is skipped with a warning while the others are still listed.
QList<LicenseRegistry::Entry> licenseEntries(const QString &shippedDir)
{
    const BundledFontManifest::Result loaded = BundledFontManifest::load(shippedDir);
    if (!loaded.manifest) {
        qCWarning(logBundledFonts).noquote() << "font licences unavailable:" << loaded.error;
        return {};
    }
    // Several families share one licence text; read each file once.
    QHash<QString, QString> texts;
    QList<LicenseRegistry::Entry> entries;
    for (const BundledFontFamily &family : loaded.manifest->families) {
        auto text = texts.find(family.licenseFile);
        if (text == texts.end()) {
            QFile file(QDir(shippedDir).filePath(family.licenseFile));
            if (!file.open(QIODevice::ReadOnly)) {
                qCWarning(logBundledFonts).noquote()
                    << "font licence unreadable:" << file.fileName() << file.errorString();
                continue;
            }
            // A failed read is not stored, so a later family with the same licence file tries
            // again.
            text = texts.insert(family.licenseFile, QString::fromUtf8(file.readAll()));
        }
        // A family "Sans A" under licence "OFL-1.1" gets the title "Sans A (OFL-1.1)".
        entries.append(
            {{family.family + QStringLiteral(" (") + family.license + QLatin1Char(')')}, *text});
    }
    return entries;
}

} // namespace

// Imported fonts and fontconfig files go under the app support folder, and fontconfig's cache
// under the cache folder.
FontPaths FontPaths::platformDefault()
{
    const QString support = UserFolders::appSupport();
    return {
        BundledFontsLocator::resolve(),
        QDir::cleanPath(QDir(support).absoluteFilePath(QStringLiteral("fonts"))),
        QDir::cleanPath(QDir(support).absoluteFilePath(QStringLiteral("fontconfig"))),
        QDir::cleanPath(QDir(UserFolders::cache()).absoluteFilePath(QStringLiteral("fontconfig"))),
    };
}

QString BundledFontsLocator::bundledAssetDir(const QString &executablePath)
{
    const QString folder = QFileInfo(executablePath).absolutePath();
    // Resolved against the executable's folder, not the working directory.
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(kRelativeDir));
}

QString BundledFontsLocator::resolve()
{
    return resolve(QCoreApplication::applicationFilePath());
}

QString BundledFontsLocator::resolve(const QString &executablePath)
{
    const QString beside = bundledAssetDir(executablePath);
    if (holdsManifest(beside))
        return beside;
    const QString installed = QDir::cleanPath(install_layout::dataDir(executablePath)
                                              + QLatin1Char('/') + QLatin1String(kInstalledDir));
    if (holdsManifest(installed))
        return installed;
    QString folder = QFileInfo(executablePath).absolutePath();
    // With the executable in /src/build/bin, this checks /src/build, /src and / in turn, and stops
    // early at the root.
    for (int level = 0; level < kSourceTreeLevels; ++level) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break; // reached the root
        folder = parent;
        const QString candidate
            = QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(kRelativeDir));
        if (holdsManifest(candidate))
            return candidate;
    }
    // Nothing found: the installed location, so that errors name it.
    return beside;
}

BundledFontManifest::Result BundledFontManifest::load(const QString &shippedDir)
{
    QFile file(QDir(shippedDir).filePath(QLatin1String(kFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt,
                QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString())};
    return parse(file.readAll());
}

BundledFontManifest::Result BundledFontManifest::parse(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("not valid JSON: %1").arg(parseError.errorString())};

    ManifestReader reader;
    QJsonObject root;
    QJsonArray families;
    // A document that is not an object, such as a top-level array, is passed as undefined, so the
    // error reads "the manifest must be an object".
    if (!reader.object(document.isObject() ? QJsonValue(document.object()) : QJsonValue(),
                       QStringLiteral("the manifest"),
                       &root)
        || !reader.text(root, {}, "source", nullptr)
        || !reader.array(root, {}, "families", &families))
        return {std::nullopt, reader.error()};

    BundledFontManifest manifest;
    // Families are parsed in order, and the first failure ends the parse with its path.
    for (qsizetype i = 0; i < families.size(); ++i) {
        const auto family
            = parseFamily(reader, families.at(i), QStringLiteral("families[%1]").arg(i));
        if (!family)
            return {std::nullopt, reader.error()};
        manifest.families.append(*family);
    }
    return {std::move(manifest), {}};
}

void registerBundledFontLicenses(LicenseRegistry &registry, const QString &shippedDir)
{
    // The folder is captured by value and nothing is read here; every call of the source reads the
    // manifest and licence files anew.
    registry.addSource([shippedDir] { return licenseEntries(shippedDir); });
}

} // namespace kolvane
