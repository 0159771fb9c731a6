#pragma once

#include "core/background/background_pool.h"
#include "core/fonts/font_native.h"
#include "core/fonts/font_sample_cache.h"

namespace kolvane {

class KvlLibrary;
class SubtitleEngine;

// Font questions answered by the renderer library.
class KvlFontNative final : public FontNative
{
public:
    explicit KvlFontNative(std::shared_ptr<KvlLibrary> library = {})
        : m_library(std::move(library))
    {}
    [[nodiscard]] std::optional<QList<FontFace>> queryFile(const QString &path) override;
    void invalidateDir(const QString &confPath, const QString &fontDir) override;

private:
    std::shared_ptr<KvlLibrary> m_library;
};

// Lists the faces and the drawable characters of a configuration on `pool`
// with its own context; the answer comes back on the receiver's thread, and
// not at all when the receiver is gone first.
void scanFontsInBackground(BackgroundPool &pool,
                           const QString &confPath,
                           QObject *receiver,
                           std::function<void(FontScanOutcome)> done);
// The scanner the fonts controller runs, scanning on `pool`.
[[nodiscard]] FontScanner fontScanner(BackgroundPool &pool);

// Renders font samples through the engine's detached path.
[[nodiscard]] FontSampleCache::Render fontSampleRenderer(SubtitleEngine &engine);

} // namespace kolvane
