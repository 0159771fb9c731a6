#pragma once

#include "core/fonts/font_sample_cache.h"
#include "renderer/subtitle_frame.h"

#include <QObject>

#include <memory>

namespace kolvane {

class FontsController;
class SubtitleEngine;

// The current font sample cache. A new, empty cache replaces (and disposes)
// the old one whenever the preview's font configuration moves on, since
// samples rendered with the old fonts may be wrong now.
class FontSampleSource : public QObject
{
    Q_OBJECT
public:
    FontSampleSource(SubtitleEngine &engine, FontsController &fonts, QObject *parent = nullptr);
    ~FontSampleSource() override;

    [[nodiscard]] std::shared_ptr<FontSampleCache> cache() const { return m_cache; }
    [[nodiscard]] EngineStatus engineStatus() const;
    void replaceCache();

signals:
    void cacheReplaced();
    void engineStatusChanged();

private:
    SubtitleEngine &m_engine;
    std::shared_ptr<FontSampleCache> m_cache;
};

} // namespace kolvane
