#pragma once

#include "core/fonts/bundled_fonts.h"
#include "core/fonts/font_config.h"
#include "core/fonts/font_native.h"
#include "core/fonts/font_store.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

namespace kolvane {

// The user's imported fonts: copies them into the user font folder, records
// them, removes them, and after every change rewrites the font configuration
// and makes the renderer forget what it cached about the user folder.
// UI thread only.
class FontLibrary
{
public:
    // The file dialog: one .ttf or .otf file, nothing when cancelled. The
    // widget side provides it; without one, picking counts as cancelled.
    using PickFontFile = std::function<std::optional<QString>()>;
    using PathsSource = std::function<FontPaths()>;

    FontLibrary(std::unique_ptr<FontStore> store,
                FontNative &native,
                PathsSource paths = &FontPaths::platformDefault,
                QString platform = QStringLiteral("windows"),
                Environment environment = FontConfigWriter::processEnvironment());

    void setPicker(PickFontFile pick) { m_pick = std::move(pick); }

    [[nodiscard]] QList<ImportedFont> imported();
    // Computed on first use, then fixed.
    [[nodiscard]] const FontPaths &paths();
    // Written on first use and after every change; nothing (with the reason
    // in `error`) when the files cannot be written.
    [[nodiscard]] std::optional<FontConfigFiles> confFiles(QString *error = nullptr);

    [[nodiscard]] std::optional<ImportedFont> pickAndImport();
    // Only .ttf and .otf files with a readable face whose family name fits a
    // subtitle file (fitsFontName); never overwrites a file already in the
    // user folder.
    [[nodiscard]] std::optional<ImportedFont> importFile(const QString &path);
    void remove(const ImportedFont &font);

    [[nodiscard]] std::optional<QString> familyOf(const QString &path);
    // Old "Custom_<file name>" font names mapped to the imported families.
    [[nodiscard]] QHash<QString, QString> legacyAliases();
    [[nodiscard]] static QString legacyAliasOf(const QString &path);

private:
    void fontsChanged();
    std::optional<FontConfigFiles> writeConf(QString *error);
    [[nodiscard]] QString freeTargetFor(const QString &source);

    std::unique_ptr<FontStore> m_store;
    FontNative &m_native;
    PathsSource m_pathsSource;
    QString m_platform;
    Environment m_environment;
    PickFontFile m_pick;
    std::optional<FontPaths> m_paths;
    std::optional<FontConfigFiles> m_conf;
};

} // namespace kolvane
