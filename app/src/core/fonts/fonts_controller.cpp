/*
 * Holds the fonts state and refreshes it in two scan stages. refresh takes a new generation, reads
 * the configuration files and the imported list, and publishes them with scanning on. It then
 * scans the local configuration. When that result is taken, scanFull scans the full configuration,
 * and its result ends scanning and emits refreshed. Each scan callback carries its generation, so
 * results of a refresh that a newer one replaced are dropped. publish swaps in a new state
 * snapshot. It emits confRevisionChanged only when the revision, the scan stage or the presence of
 * a configuration changed.
 */
#include "core/fonts/fonts_controller.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logBundledFonts)

namespace kolvane {

std::optional<ImportedFont> FontsState::importedFamily(const QString &name) const
{
    for (const ImportedFont &font : imported) {
        // The comparison ignores case: "my font" finds an import whose family is "My Font".
        if (font.family.compare(name, Qt::CaseInsensitive) == 0)
            return font;
    }
    return std::nullopt;
}

std::optional<PreviewConf> FontsState::previewConf(HanFallback fallback) const
{
    if (!conf)
        return std::nullopt;
    // The local configuration is used until a registry built with system fonts is stored. The
    // revision travels along so consumers can tell configurations apart.
    return PreviewConf{registry.includesSystem() ? conf->full(fallback) : conf->local(fallback),
                       revision};
}

FontsState FontsState::copyWith(const FontsStateChanges &c) const
{
    // Only the fields set in the changes are replaced and the rest are copied. For example,
    // scanning stays true until some change sets it false.
    FontsState next = *this;
    if (c.imported)
        next.imported = *c.imported;
    if (c.registry)
        next.registry = *c.registry;
    if (c.conf)
        next.conf = *c.conf;
    if (c.scanning)
        next.scanning = *c.scanning;
    if (c.glyphs)
        next.glyphs = *c.glyphs;
    if (c.revision)
        next.revision = *c.revision;
    return next;
}

FontsController::FontsController(FontLibrary &library, FontScanner scanner, QObject *parent)
    : QObject(parent)
    , m_library(library)
    , m_scanner(std::move(scanner))
{
    // Queued, so the first refresh runs from the event loop after construction, once callers have
    // had the chance to connect to the signals.
    QMetaObject::invokeMethod(this, &FontsController::refresh, Qt::QueuedConnection);
}

void FontsController::publish(FontsState state)
{
    // Compared against the old state before m_state is overwritten.
    const bool confMoved = state.revision != m_state.revision
                           || state.registry.includesSystem() != m_state.registry.includesSystem()
                           || state.conf.has_value() != m_state.conf.has_value();
    m_state = std::move(state);
    emit changed();
    if (confMoved)
        emit confRevisionChanged();
}

void FontsController::refresh()
{
    // Each refresh takes a new generation, so scans still running for earlier refreshes no longer
    // match.
    const qint64 generation = ++m_generation;
    QString error;
    const std::optional<FontConfigFiles> conf = m_library.confFiles(&error);
    const QList<ImportedFont> imported = m_library.imported();
    // Without configuration files no scan can run. The imported list is still published, and the
    // refresh ends as failed.
    if (!conf) {
        publish(m_state.copyWith({.imported = imported}));
        scanFailed(generation, error);
        return;
    }
    publish(m_state.copyWith({.imported = imported, .conf = *conf, .scanning = true}));
    const FontPaths paths = m_library.paths();
    // The local scan uses the ja fallback. A fallback only reorders the same fonts, so the
    // coverage is the same. The paths are captured now, so the registry uses the directories of
    // this refresh.
    m_scanner(conf->local(HanFallback::ja), this, [this, generation, paths](FontScanOutcome out) {
        if (takeScan(out, generation, paths, false))
            scanFull(generation);
    });
}

bool FontsController::takeScan(const FontScanOutcome &out,
                               qint64 generation,
                               const FontPaths &paths,
                               bool includesSystem)
{
    // A stale scan is dropped silently: it is neither published nor reported as a failure.
    if (generation != m_generation)
        return false;
    if (!out.result) {
        scanFailed(generation, out.error);
        return false;
    }
    FontsStateChanges changes{
        .registry = FontRegistry::fromFaces(
            out.result->faces, paths.shippedDir, paths.userDir, includesSystem),
        .glyphs = GlyphCoverage(out.result->drawable),
    };
    // The local stage leaves scanning as refresh set it (true), so only the full stage ends it.
    if (includesSystem)
        changes.scanning = false;
    publish(m_state.copyWith(changes));
    return true;
}

void FontsController::scanFull(qint64 generation)
{
    const FontPaths paths = m_library.paths();
    // refresh published conf for this generation and takeScan confirmed the generation is current,
    // so m_state.conf holds a value here.
    m_scanner(
        m_state.conf->full(HanFallback::ja), this, [this, generation, paths](FontScanOutcome out) {
            if (takeScan(out, generation, paths, true))
                emit refreshed();
        });
}

void FontsController::scanFailed(qint64 generation, const QString &error)
{
    qCWarning(logBundledFonts).noquote() << "font scan failed:" << error;
    // The warning is logged even for a replaced refresh. Only the current one clears scanning and
    // emits refreshed.
    if (generation != m_generation)
        return;
    publish(m_state.copyWith({.scanning = false}));
    emit refreshed();
}

std::optional<QString> FontsController::afterImport(const std::optional<ImportedFont> &font)
{
    if (!font)
        return std::nullopt;
    // The revision is raised before refreshing, so confRevisionChanged fires at once, before the
    // new scans run.
    publish(m_state.copyWith({.revision = m_state.revision + 1}));
    refresh();
    return font->family;
}

std::optional<QString> FontsController::importFont()
{
    return afterImport(m_library.pickAndImport());
}

std::optional<QString> FontsController::importFontFile(const QString &path)
{
    return afterImport(m_library.importFile(path));
}

void FontsController::remove(const ImportedFont &font)
{
    // Unlike an import, a removal always raises the revision and refreshes, whatever the library
    // did.
    m_library.remove(font);
    publish(m_state.copyWith({.revision = m_state.revision + 1}));
    refresh();
}

QHash<QString, QString> FontsController::legacyAliases()
{
    try {
        // Any std::exception from the library becomes an empty map.
        return m_library.legacyAliases();
    } catch (const std::exception &e) {
        qCWarning(logBundledFonts).noquote() << "font alias lookup failed:" << e.what();
        return {};
    }
}

} // namespace kolvane
