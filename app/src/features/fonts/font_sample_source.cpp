#include "features/fonts/font_sample_source.h"

#include "core/fonts/fonts_controller.h"
#include "renderer/kvl_font_native.h"
#include "renderer/subtitle_engine.h"

namespace kolvane {

FontSampleSource::FontSampleSource(SubtitleEngine &engine, FontsController &fonts, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_cache(std::make_shared<FontSampleCache>(fontSampleRenderer(engine)))
{
    // Queued, so that whoever sends the new configuration to the engine on the
    // same signal does so before the first new sample is asked for.
    connect(&fonts,
            &FontsController::confRevisionChanged,
            this,
            &FontSampleSource::replaceCache,
            Qt::QueuedConnection);
    connect(&engine, &SubtitleEngine::statusChanged, this, &FontSampleSource::engineStatusChanged);
}

FontSampleSource::~FontSampleSource()
{
    m_cache->dispose();
}

EngineStatus FontSampleSource::engineStatus() const
{
    return m_engine.status();
}

void FontSampleSource::replaceCache()
{
    m_cache->dispose();
    m_cache = std::make_shared<FontSampleCache>(fontSampleRenderer(m_engine));
    emit cacheReplaced();
}

} // namespace kolvane
