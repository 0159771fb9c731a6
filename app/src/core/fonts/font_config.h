#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace kolvane {

// Which CJK face wins for Han characters: the same code point is drawn
// differently in Japanese, Simplified and Traditional Chinese, so the
// preference order follows the document's (or the UI's) language.
class HanFallback
{
public:
    enum Value : std::uint8_t { ja, zh, tw };

    constexpr HanFallback(Value value)
        : m_value(value)
    {}
    constexpr operator Value() const { return m_value; }

    static constexpr std::array<Value, 3> all() { return {ja, zh, tw}; }

    // documentLanguage is the script info's language ("zh-Hant", may be
    // empty); uiLocale a locale name such as "zh_TW".
    [[nodiscard]] static HanFallback of(const QString &documentLanguage, const QString &uiLocale);

    [[nodiscard]] QString name() const;
    [[nodiscard]] QStringList cjkFamilies() const;

private:
    Value m_value;
};

// Where writeAll put the six files.
class FontConfigFiles
{
public:
    explicit FontConfigFiles(QString root)
        : m_root(std::move(root))
    {}

    [[nodiscard]] const QString &root() const { return m_root; }
    // Shipped, imported and system fonts.
    [[nodiscard]] QString full(HanFallback fallback) const;
    // Shipped and imported fonts only: quick to scan, the same on every machine.
    [[nodiscard]] QString local(HanFallback fallback) const;

private:
    QString m_root;
};

using Environment = QHash<QString, QString>;

// Writes the fontconfig files that the preview and the export share, so both
// resolve the same families to the same files. The system's own fontconfig
// setup is deliberately left out.
class FontConfigWriter
{
public:
    // platform is "linux", "windows" or "macos"; anything else lists no
    // system folders.
    FontConfigWriter(QString shippedDir,
                     QString userDir,
                     QString cacheDir,
                     QString platform,
                     Environment environment);

    [[nodiscard]] QString build(HanFallback fallback, bool includeSystem = true) const;
    [[nodiscard]] QStringList systemDirs() const;

    // Writes the full and local file of every fallback below root. On failure
    // returns nothing and says why in *error; files written before the failure
    // stay as they are.
    [[nodiscard]] std::optional<FontConfigFiles> writeAll(const QString &root,
                                                          QString *error = nullptr) const;

    // Leaves an identical file untouched (keeping its modification time, so
    // fontconfig's caches stay valid); otherwise replaces it atomically.
    [[nodiscard]] static bool
    writeIfChanged(const QString &path, const QString &text, QString *error = nullptr);

    [[nodiscard]] static QString esc(const QString &text);
    // The platform name of the machine this runs on.
    [[nodiscard]] static QString currentPlatform();
    [[nodiscard]] static Environment processEnvironment();

private:
    QString m_shippedDir;
    QString m_userDir;
    QString m_cacheDir;
    QString m_platform;
    Environment m_environment;
};

// Writes the configurations for the user's folders and returns the local one
// (shipped and imported fonts, no system fonts) for a document in
// `documentLanguage`, or nothing with the reason in `error`.
[[nodiscard]] std::optional<QString> writeLocalFontConf(const QString &documentLanguage,
                                                        QString *error = nullptr);

// Writes the configurations for the user's folders and returns the full one
// (shipped, imported and system fonts) with the Han fallback the preview picks
// for `documentLanguage` under the UI locale `uiLocale`: what the preview,
// the export and the missing-glyph warnings all render with.
// `documentLanguage` is the script info's language; `uiLocale` the editor's
// UI locale name as the text tables spell it ("zh_Hant", "es_419"), which is
// EditorController::texts().localeName() and CurrentLocalizations'
// localeName(); the preview (PreviewFontChoice) passes the same two values.
// A program without the editor's UI passes QLocale::system().name().
[[nodiscard]] std::optional<QString> writeRenderFontConf(const QString &documentLanguage,
                                                         const QString &uiLocale,
                                                         QString *error = nullptr);

// Writes into `root` a configuration that sees the fonts of `fontDir` and
// nothing else, and returns its path; nothing (with the reason in `error`)
// when the folder does not exist or the file cannot be written.
[[nodiscard]] std::optional<QString> writeFolderFontConf(const QString &fontDir,
                                                         const QString &root,
                                                         const QString &documentLanguage,
                                                         QString *error = nullptr);

} // namespace kolvane
