#pragma once

#include "core/timing/timers.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace kolvane {

// One rendered family name: premultiplied RGBA, rows of width * 4 bytes,
// placed at (x, y) in the 960 x 64 sample frame. The bytes are implicitly
// shared, so copies are cheap and independent of the cache's own.
struct FontSampleImage
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QByteArray pixels;
};

// The family name as sample text: backslashes and braces replaced so that
// the name can never form an escape or an override block.
[[nodiscard]] QString fontSampleText(const QString &family);
// A one-line document that writes the family's name in that family.
[[nodiscard]] QString fontSampleDocument(const QString &family);

// Rendered family names for the font picker: at most kCapacity kept (least
// recently used dropped first), at most kSlots rendering at once, one render
// per name however many rows ask for it. UI thread only.
class FontSampleCache : public std::enable_shared_from_this<FontSampleCache>
{
public:
    static constexpr int kCapacity = 300;
    static constexpr int kSlots = 2;
    static constexpr int kFrameWidth = 960;
    static constexpr int kFrameHeight = 64;

    using Done = std::function<void(std::optional<FontSampleImage>)>;
    // Renders one sample document at time 0 into a 960 x 64 frame; `done`
    // runs on the UI thread with nothing for an empty or failed render.
    using Render = std::function<void(const QString &assText, Done done)>;

    explicit FontSampleCache(Render render);

    [[nodiscard]] std::optional<FontSampleImage> peek(const QString &family);
    // Answers from the cache at once, or after a render.
    void get(const QString &family, Done done);
    void dispose();

    [[nodiscard]] bool isDisposed() const { return m_disposed; }
    [[nodiscard]] int cachedCount() const { return int(m_images.size()); }
    [[nodiscard]] int rendersInFlight() const { return m_slotsInUse; }
    [[nodiscard]] bool contains(const QString &family) const { return m_images.contains(family); }

private:
    void start(const QString &family);
    void acquire(std::function<void()> granted);
    void release();
    void finish(const QString &family, std::optional<FontSampleImage> image);
    void store(const QString &family, const FontSampleImage &image);

    Render m_render;
    QHash<QString, FontSampleImage> m_images;
    QList<QString> m_order; // least recently used first
    QHash<QString, QList<Done>> m_inProgress;
    std::deque<std::function<void()>> m_waiters;
    int m_slotsInUse = 0;
    bool m_disposed = false;
};

// Loads one row's sample: asks the cache and, while the engine may still come
// up, retries after 250 ms, doubling, at most kMaxRetries times.
class FontSampleLoader
{
public:
    static constexpr int kMaxRetries = 5;
    static constexpr std::chrono::milliseconds kFirstRetry{250};

    using Shown = std::function<void()>;
    FontSampleLoader(Timers &timers, Shown shown);

    // A new family (drops the image) or cache, or the engine came up: load
    // again from the start.
    void setSource(const QString &family, std::shared_ptr<FontSampleCache> cache);
    void setEngineFailed(bool failed) { m_engineFailed = failed; }
    void load();
    void reload();

    [[nodiscard]] const std::optional<FontSampleImage> &image() const { return m_image; }
    [[nodiscard]] const QString &family() const { return m_family; }
    [[nodiscard]] int retries() const { return m_retries; }

private:
    void answered(qint64 generation, const QString &family, std::optional<FontSampleImage> image);

    Timers &m_timers;
    Shown m_shown;
    QString m_family;
    std::shared_ptr<FontSampleCache> m_cache;
    std::optional<FontSampleImage> m_image;
    std::unique_ptr<TimerHandle> m_retry;
    std::unique_ptr<TimerHandle> m_spentRetry;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    int m_retries = 0;
    qint64 m_generation = 0;
    bool m_engineFailed = false;
};

} // namespace kolvane
