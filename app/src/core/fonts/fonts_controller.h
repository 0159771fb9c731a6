#pragma once

#include "core/editor/editor_services.h"
#include "core/fonts/font_config.h"
#include "core/fonts/font_library.h"
#include "core/fonts/font_registry.h"
#include "core/fonts/glyph_coverage.h"
#include "core/preview/preview_providers.h"

#include <QObject>

#include <optional>

namespace kolvane {

struct FontsStateChanges;

struct FontsState
{
    QList<ImportedFont> imported;
    FontRegistry registry;
    std::optional<FontConfigFiles> conf;
    bool scanning = true; // until the scan with system fonts ends
    // From the same scan as the registry: what the configuration that
    // previewConf names can draw, whatever its Han fallback (a fallback only
    // reorders the same fonts).
    std::optional<GlyphCoverage> glyphs;
    qint64 revision = 0; // raised by every import and removal

    [[nodiscard]] std::optional<ImportedFont> importedFamily(const QString &name) const;
    // The configuration the preview should render with for `fallback`: the
    // local one until the system fonts are scanned, then the full one.
    [[nodiscard]] std::optional<PreviewConf> previewConf(HanFallback fallback) const;
    [[nodiscard]] FontsState copyWith(const FontsStateChanges &changes) const;
};

struct FontsStateChanges
{
    std::optional<QList<ImportedFont>> imported{};
    std::optional<FontRegistry> registry{};
    std::optional<FontConfigFiles> conf{};
    std::optional<bool> scanning{};
    std::optional<GlyphCoverage> glyphs{};
    std::optional<qint64> revision{};
};

// Knows which font families exist and which characters they draw. Scans the
// local configuration (shipped and imported fonts, quick) and then the full
// one (with the system's fonts) on background threads; forwards imports and
// removals to the library and scans again afterwards.
class FontsController : public QObject, public FontImporter, public FontAliasSource
{
    Q_OBJECT
public:
    // The first refresh is queued at once.
    FontsController(FontLibrary &library, FontScanner scanner, QObject *parent = nullptr);

    [[nodiscard]] const FontsState &state() const { return m_state; }
    [[nodiscard]] FontLibrary &library() { return m_library; }

    void refresh();
    // The family of the imported font, or nothing when none was imported.
    std::optional<QString> importFont();
    std::optional<QString> importFontFile(const QString &path) override;
    void remove(const ImportedFont &font);
    // Empty (and logged) when the store cannot be read.
    QHash<QString, QString> legacyAliases() override;

signals:
    void changed();
    // The revision or the scan stage changed: the preview configuration
    // (previewConf) must be sent again and font samples rendered anew.
    void confRevisionChanged();
    // A refresh finished (both scans, or a failure).
    void refreshed();

private:
    void publish(FontsState state);
    void scanFull(qint64 generation);
    // Publishes one scan's families and characters; false when the scan
    // failed or a newer refresh replaced it.
    bool takeScan(const FontScanOutcome &out,
                  qint64 generation,
                  const FontPaths &paths,
                  bool includesSystem);
    void scanFailed(qint64 generation, const QString &error);
    std::optional<QString> afterImport(const std::optional<ImportedFont> &font);

    FontLibrary &m_library;
    FontScanner m_scanner;
    FontsState m_state;
    qint64 m_generation = 0; // of the refresh in progress
};

} // namespace kolvane
