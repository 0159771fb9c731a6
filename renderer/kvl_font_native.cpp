/*
 * Bridges the renderer binding to the font layer. The synchronous queries turn library exceptions
 * into FontNativeUnavailable. A background scan instead folds any failure into its outcome's
 * message. A scan runs create, listFonts, familyCharset and dispose on one context inside one pool
 * task, which keeps that context on a single thread. Sample rendering uses the engine's detached
 * path and reports every miss as an empty answer.
 */
#include "renderer/kvl_font_native.h"

#include "renderer/kvl_context.h"
#include "renderer/subtitle_engine.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(logFontNative, "kolvane.fonts.native")

namespace kolvane {

namespace {

// Builds each FontFace from family, file and cov only; style, index, weight and slant are dropped.
QList<FontFace> toFaces(const QList<KvlFontFace> &faces)
{
    QList<FontFace> out;
    out.reserve(faces.size());
    for (const KvlFontFace &face : faces)
        out.append({face.family, face.file, face.cov});
    return out;
}

FontScanOutcome scan(const QString &confPath)
{
    try {
        const std::unique_ptr<KvlContext> context = KvlContext::create(confPath);
        FontScanResult result;
        result.faces = toFaces(context->listFonts());
        // A failed charset query leaves the drawable list empty instead of failing the whole scan.
        result.drawable = context->familyCharset().value_or(QList<std::uint32_t>());
        context->dispose();
        return {std::move(result), {}};
    } catch (const KvlException &e) {
        // Failures come back as text in the outcome, not as exceptions, because the result is
        // handed to a callback later.
        return {std::nullopt, e.toString()};
    } catch (const std::exception &e) {
        return {std::nullopt, QString::fromUtf8(e.what())};
    }
}

} // namespace

std::optional<QList<FontFace>> KvlFontNative::queryFile(const QString &path)
{
    try {
        const std::optional<QList<KvlFontFace>> faces = KvlContext::queryFile(path, m_library);
        if (!faces)
            return std::nullopt;
        return toFaces(*faces);
    } catch (const KvlException &e) {
        throw FontNativeUnavailable(e.toString());
    }
}

void KvlFontNative::invalidateDir(const QString &confPath, const QString &fontDir)
{
    try {
        KvlContext::invalidateDir(confPath, fontDir, m_library);
    } catch (const KvlException &e) {
        throw FontNativeUnavailable(e.toString());
    }
}

void scanFontsInBackground(BackgroundPool &pool,
                           const QString &confPath,
                           QObject *receiver,
                           std::function<void(FontScanOutcome)> done)
{
    // confPath is captured by value, so the task keeps its own copy after this call returns.
    pool.run([confPath] { return scan(confPath); }, receiver, std::move(done));
}

FontScanner fontScanner(BackgroundPool &pool)
{
    // The pool is captured by reference, so it must outlive the returned scanner.
    return [&pool](const QString &confPath,
                   QObject *receiver,
                   std::function<void(FontScanOutcome)> done) {
        scanFontsInBackground(pool, confPath, receiver, std::move(done));
    };
}

FontSampleCache::Render fontSampleRenderer(SubtitleEngine &engine)
{
    // The QPointer becomes null once the engine is destroyed, so a request after that answers
    // nothing instead of calling into a dead engine.
    QPointer<SubtitleEngine> target(&engine);
    return [target](const QString &assText, FontSampleCache::Done done) {
        if (!target) {
            done(std::nullopt);
            return;
        }
        constexpr int w = FontSampleCache::kFrameWidth;
        constexpr int h = FontSampleCache::kFrameHeight;
        target->renderDetached(assText, w, h, w, h, 0)
            .then(target.data(),
                  [done](const SubtitleFrame &frame) {
                      // An unchanged or empty render, or one without pixels, yields no sample
                      // image.
                      if (frame.result != KvlResult::changed || frame.pixels.isEmpty()) {
                          done(std::nullopt);
                          return;
                      }
                      done(FontSampleImage{
                          frame.x, frame.y, frame.width, frame.height, frame.pixels});
                  })
            .onFailed(target.data(), [done](const std::exception &e) {
                qCWarning(logFontNative).noquote() << "font sample failed:" << e.what();
                done(std::nullopt);
            });
    };
}

} // namespace kolvane
