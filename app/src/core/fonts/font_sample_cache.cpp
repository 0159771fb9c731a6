/*
 * Renders font samples for the picker. fontSampleDocument builds a one-line subtitle document that
 * writes a family's name in that family. FontSampleCache renders it through the injected Render
 * and keeps the results; FontSampleLoader asks the cache on behalf of one row and retries on
 * failure. get answers from the cache, joins a render already under way for that family, or queues
 * a new one behind at most kSlots concurrent renders. After dispose, every pending and later
 * request answers nothing.
 */
#include "core/fonts/font_sample_cache.h"

#include "core/ass/ass_model.h"
#include "core/formats/ass/ass_generator.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logBundledFonts)

namespace kolvane {

QString fontSampleText(const QString &family)
{
    QString text = family;
    // The backslash becomes a non-ASCII look-alike so no override escape can form; braces become
    // parentheses so no override block opens.
    text.replace(QLatin1Char('\\'), QChar(0x29F5));
    text.replace(QLatin1Char('{'), QLatin1Char('('));
    text.replace(QLatin1Char('}'), QLatin1Char(')'));
    return text;
}

QString fontSampleDocument(const QString &family)
{
    auto info = std::make_shared<AssScriptInfo>();
    // PlayRes equals the render frame, so script coordinates map one to one onto the 960 x 64
    // pixels.
    info->playResX = FontSampleCache::kFrameWidth;
    info->playResY = FontSampleCache::kFrameHeight;
    AssStyle style = AssStyle::defaultStyle(QStringLiteral("S"));
    style.fontName = family;
    style.fontSize = 44;
    style.primaryColour = ArgbColor::fromArgb(0xFFFFFFFF);
    style.secondaryColour = ArgbColor::fromArgb(0xFFFFFFFF);
    style.outlineColour = ArgbColor::fromArgb(0xFF000000);
    style.backColour = ArgbColor::fromArgb(0x80000000);
    style.bold = style.italic = style.underline = style.strikeOut = 0;
    style.scaleX = style.scaleY = 100;
    style.spacing = style.angle = 0;
    style.borderStyle = 1;
    style.outline = style.shadow = 0;
    // ASS alignment 4 is middle-left; with marginL 2 the name starts near the frame's left edge.
    style.alignment = 4;
    style.marginL = 2;
    style.marginR = 20;
    style.marginV = 20;
    style.encoding = 1;
    AssStyleMap styles;
    styles.insert(style);
    // The event starts at time 0, where Render draws.
    const AssEvent line(AssEventFields{.id = QStringLiteral("s"),
                                       .start = AssTime(0),
                                       .end = AssTime(1000),
                                       .style = QStringLiteral("S"),
                                       .text = fontSampleText(family)});
    return AssGenerator::generate(AssDocument(std::move(info), styles, {line}));
}

FontSampleCache::FontSampleCache(Render render)
    : m_render(std::move(render))
{}

std::optional<FontSampleImage> FontSampleCache::peek(const QString &family)
{
    const auto found = m_images.constFind(family);
    if (found == m_images.constEnd())
        return std::nullopt;
    // A hit moves the family to the back of m_order, marking it most recently used.
    m_order.removeOne(family);
    m_order.append(family);
    return *found;
}

void FontSampleCache::get(const QString &family, Done done)
{
    if (std::optional<FontSampleImage> cached = peek(family)) {
        done(std::move(cached));
        return;
    }
    // Checked after peek, but dispose has cleared the images, so a disposed cache answers nothing
    // here.
    if (m_disposed) {
        done(std::nullopt);
        return;
    }
    auto joined = m_inProgress.find(family);
    // A second request for a family already rendering waits on that same render.
    if (joined != m_inProgress.end()) {
        joined->append(std::move(done));
        return;
    }
    m_inProgress.insert(family, {std::move(done)});
    start(family);
}

void FontSampleCache::start(const QString &family)
{
    // Callbacks hold only a weak pointer, so a cache destroyed while queued or rendering is
    // skipped; the cache must be held by a shared_ptr, or weak_from_this is empty and nothing
    // renders.
    std::weak_ptr<FontSampleCache> weak = weak_from_this();
    acquire([weak, family] {
        const std::shared_ptr<FontSampleCache> self = weak.lock();
        if (!self)
            return;
        // Disposed while waiting for a slot: the slot is passed on and the waiting requests get
        // nothing.
        if (self->m_disposed) {
            self->release();
            self->finish(family, std::nullopt);
            return;
        }
        self->m_render(fontSampleDocument(family),
                       [weak, family](std::optional<FontSampleImage> image) {
                           const std::shared_ptr<FontSampleCache> self = weak.lock();
                           if (!self)
                               return;
                           // The slot is released first, so a queued render may start inside this
                           // callback.
                           self->release();
                           if (image && !self->m_disposed)
                               self->store(family, *image);
                           // Requests are answered even on failure, with nothing, which lets
                           // loaders retry.
                           self->finish(family, self->m_disposed ? std::nullopt : image);
                       });
    });
}

void FontSampleCache::acquire(std::function<void()> granted)
{
    // With kSlots at 2, a third concurrent request waits in m_waiters until a render ends.
    if (m_slotsInUse < kSlots) {
        ++m_slotsInUse;
        granted();
        return;
    }
    m_waiters.push_back(std::move(granted));
}

void FontSampleCache::release()
{
    // The slot passes straight to the first waiter.
    if (!m_waiters.empty()) {
        std::function<void()> next = std::move(m_waiters.front());
        m_waiters.pop_front();
        // The waiter may start its render at once, before release returns.
        next();
        return;
    }
    --m_slotsInUse;
}

void FontSampleCache::store(const QString &family, const FontSampleImage &image)
{
    m_order.removeOne(family);
    m_images.insert(family, image);
    m_order.append(family);
    // Storing the 301st family drops the front of m_order, the least recently used.
    while (m_order.size() > kCapacity)
        m_images.remove(m_order.takeFirst());
}

void FontSampleCache::finish(const QString &family, std::optional<FontSampleImage> image)
{
    // take removes the entry before callbacks run, so a callback calling get for the same family
    // starts a new render instead of joining this finished one.
    const QList<Done> waiting = m_inProgress.take(family);
    for (const Done &done : waiting)
        done(image);
}

void FontSampleCache::dispose()
{
    // Renders in flight are not cancelled; their callbacks see m_disposed and answer nothing.
    m_disposed = true;
    m_images.clear();
    m_order.clear();
}

FontSampleLoader::FontSampleLoader(Timers &timers, Shown shown)
    : m_timers(timers)
    , m_shown(std::move(shown))
{}

void FontSampleLoader::setSource(const QString &family, std::shared_ptr<FontSampleCache> cache)
{
    // Same family and cache: nothing changes, and any pending retry stays.
    if (family == m_family && cache == m_cache)
        return;
    // A new cache for the same family keeps the shown image while it reloads.
    if (family != m_family)
        m_image.reset();
    m_family = family;
    m_cache = std::move(cache);
    reload();
}

void FontSampleLoader::reload()
{
    m_retries = 0;
    load();
}

void FontSampleLoader::load()
{
    m_retry.reset();
    // Each load bumps m_generation, so answers to earlier loads are ignored.
    const qint64 generation = ++m_generation;
    if (!m_cache)
        return;
    // m_alive dies with the loader, so an answer arriving after the loader is gone never touches
    // this.
    std::weak_ptr<int> alive = m_alive;
    const QString family = m_family;
    m_cache->get(family, [this, alive, generation, family](std::optional<FontSampleImage> image) {
        if (alive.lock())
            answered(generation, family, std::move(image));
    });
}

void FontSampleLoader::answered(qint64 generation,
                                const QString &family,
                                std::optional<FontSampleImage> image)
{
    // Drops stale answers: from an older load, or for a family changed since.
    if (generation != m_generation || family != m_family)
        return;
    if (image) {
        m_image = std::move(image);
        m_retries = 0;
        if (m_shown)
            m_shown();
        return;
    }
    // Stops after kMaxRetries failures, or at once when the engine is known to have failed.
    if (m_retries >= kMaxRetries || m_engineFailed)
        return;
    // Delays run 250, 500, 1000, 2000 and 4000 ms for retries 0 to 4.
    const auto delay = kFirstRetry * (1 << m_retries);
    ++m_retries;
    m_retry = m_timers.singleShot(delay, [this] {
        // The firing timer is kept until the next one fires: a timer must
        // not be destroyed from its own callback.
        m_spentRetry = std::move(m_retry);
        // load, not reload, so the retry count keeps growing.
        load();
    });
}

} // namespace kolvane
