#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

class LicenseRegistry;

// Every folder that font handling needs, as absolute paths.
struct FontPaths
{
    QString shippedDir; // the fonts that come with the program
    QString userDir;    // copies of the fonts the user imported
    QString confDir;    // the generated fontconfig files
    QString cacheDir;   // fontconfig's cache for all of the above

    [[nodiscard]] static FontPaths platformDefault();
};

// Finds the shipped subtitle fonts: "assets/subtitle_fonts" beside the
// executable, as the build lays it out (and a copy installed in one folder);
// then "subtitle_fonts" in the installed data folder (share/kolvane);
// failing both, "assets/subtitle_fonts" in a source tree above the
// executable's folder (a build folder inside the checkout).
class BundledFontsLocator
{
public:
    static constexpr const char *kRelativeDir = "assets/subtitle_fonts";
    static constexpr const char *kInstalledDir = "subtitle_fonts";

    [[nodiscard]] static QString resolve();
    [[nodiscard]] static QString resolve(const QString &executablePath);
    [[nodiscard]] static QString bundledAssetDir(const QString &executablePath);
};

struct BundledFontFile
{
    QString file;
};

struct BundledFontFamily
{
    QString family;
    QString license;
    QString licenseFile; // relative to the shipped fonts folder
    QList<BundledFontFile> files;
};

struct BundledFontManifestResult;

// The manifest that lists the shipped families with their licences.
struct BundledFontManifest
{
    using Result = BundledFontManifestResult;

    static constexpr const char *kFileName = "manifest.json";

    QList<BundledFontFamily> families;

    // Reads manifest.json from the shipped fonts folder. Never throws: a
    // missing file, bad JSON or any missing or mistyped key gives an error.
    [[nodiscard]] static Result load(const QString &shippedDir);
    [[nodiscard]] static Result parse(const QByteArray &json);
};

struct BundledFontManifestResult
{
    std::optional<BundledFontManifest> manifest;
    QString error; // why there is no manifest
};

// Adds one licence entry per shipped family. The manifest and the licence
// texts are read only when the licence list is first shown.
void registerBundledFontLicenses(LicenseRegistry &registry, const QString &shippedDir);

} // namespace kolvane
