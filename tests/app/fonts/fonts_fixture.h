#pragma once

#include "../subtitle_list/subtitle_list_fixture.h"

#include "core/fonts/fonts_controller.h"
#include "core/storage/box_database.h"
#include "features/fonts/font_sample_source.h"
#include "renderer/kvl_font_native.h"
#include "renderer/subtitle_engine.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace kolvane::testing {

// The fonts of a test: a library over temporary folders (with `shipped` as
// the shipped-fonts folder), the real renderer library and scans on
// background threads. The full scan can be held back to look at the state
// in between.
class FontsFixture
{
public:
    FontsFixture(const QString &root, const QString &shipped)
        : m_dirs{shipped,
                 QDir(root).filePath("support/fonts"),
                 QDir(root).filePath("support/fontconfig"),
                 QDir(root).filePath("cache/fontconfig")}
        , m_boxes(std::make_shared<BoxDatabase>(QDir(root).filePath("documents")))
    {
        auto store = std::make_unique<BoxFontStore>(
            m_boxes, [this](const QString &path) { return library->familyOf(path); });
        library = std::make_unique<FontLibrary>(
            std::move(store),
            m_native,
            [this] { return m_dirs; },
            QStringLiteral("none"),
            Environment{});
        fonts = std::make_unique<FontsController>(
            *library, [this](const QString &conf, QObject *receiver, auto done) {
                const bool full = !conf.contains("-local");
                scanFontsInBackground(
                    scans, conf, receiver, [this, full, done](FontScanOutcome out) {
                        if (full && holdFullScan)
                            held = [done, out] {
                                done(out);
                            };
                        else
                            done(out);
                    });
            });
    }

    // Runs the event loop until `done` holds (at most a minute).
    static bool waitFor(const std::function<bool()> &done)
    {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        poll.start(10);
        if (!done())
            loop.exec();
        return done();
    }
    bool waitForScans()
    {
        return waitFor([this] { return !fonts->state().scanning || held; });
    }
    void releaseFullScan()
    {
        holdFullScan = false;
        if (auto run = std::exchange(held, {}))
            run();
    }
    [[nodiscard]] const FontPaths &dirs() const { return m_dirs; }

    // First: it outlives the controller, and waits for a scan still running.
    BackgroundPool scans{QStringLiteral("font-scan"), 2};
    bool holdFullScan = false;
    std::function<void()> held;
    std::unique_ptr<FontLibrary> library;
    std::unique_ptr<FontsController> fonts;

private:
    FontPaths m_dirs;
    std::shared_ptr<BoxDatabase> m_boxes;
    KvlFontNative m_native;
};

inline QString shippedFont(const char *name)
{
    return QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts/") + QLatin1String(name);
}

} // namespace kolvane::testing
