/*
 * Implements the render command and defines parseTime, which other commands share. It parses the
 * arguments, reads the document, regenerates its ASS text and writes a font configuration into a
 * scratch directory. It then renders one frame through a fresh KvlContext and saves it as a PNG
 * through QSaveFile. The image always has the --size dimensions, and the renderer's rectangle is
 * copied into it at its offset. Usage errors return exitUsage, while read, font, render and write
 * failures return exitFailure.
 */
#include "render_command.h"

#include "document_input.h"
#include "font_folder_option.h"

#include "core/formats/ass/ass_generator.h"
#include "renderer/kvl_context.h"

#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <optional>

namespace kolvane::cli {
namespace {

// The renderer library's own limit on either side of a frame.
constexpr int maxSide = 8192;

// Pixel dimensions; parseSize keeps both sides within 1 to maxSide.
struct Size
{
    int width = 0;
    int height = 0;
};

struct RenderOptions
{
    QString documentPath;
    QString outputPath;
    // The render time in milliseconds; required.
    std::optional<qint64> timeMs;
    // The frame size is required; the storage size is optional and runRender defaults it to the
    // PlayRes.
    std::optional<Size> size;
    std::optional<Size> storage;
    std::optional<QString> fontsDir;
};

} // namespace

// "2.5" (seconds) or an ASS time "0:00:02.50".
std::optional<qint64> parseTime(const QString &text)
{
    // Up to nine whole digits and three decimals, so the millisecond product fits easily in
    // qint64; "2.5" gives llround(2500.0) = 2500.
    static const QRegularExpression seconds(QStringLiteral("^\\d{1,9}(\\.\\d{1,3})?$"));
    static const QRegularExpression assTime(
        QStringLiteral("^\\d{1,4}:\\d{1,2}:\\d{1,2}(\\.\\d{1,3})?$"));
    if (seconds.match(text).hasMatch())
        return qint64(std::llround(text.toDouble() * 1000.0));
    // The regex only checks the shape; parseAssTime does the conversion.
    if (assTime.match(text).hasMatch())
        return parseAssTime(text).count();
    // Anything else fails, including negative, empty or comma-decimal text.
    return std::nullopt;
}

namespace {

std::optional<Size> parseSize(const QString &text)
{
    // Five digits at most, so toInt cannot overflow; the range check then rejects 0 and values
    // such as "9000x100".
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const Size size{match.captured(1).toInt(), match.captured(2).toInt()};
    if (size.width < 1 || size.height < 1 || size.width > maxSide || size.height > maxSide)
        return std::nullopt;
    return size;
}

// Returns an error text, or nothing when the options are complete.
std::optional<QString> parseOptions(const QStringList &args, RenderOptions &options)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool takesValue = arg == QLatin1String("--time") || arg == QLatin1String("--size")
                                || arg == QLatin1String("--storage") || arg == QLatin1String("-o")
                                || arg == QLatin1String("--fonts");
        // Checked before ++i, so reading the value never runs past the end of the list.
        if (takesValue && i + 1 >= args.size())
            return arg + QStringLiteral(" needs a value");
        if (arg == QLatin1String("--time")) {
            options.timeMs = parseTime(args[++i]);
            if (!options.timeMs)
                return QStringLiteral("bad time \"%1\" (seconds like 2.5, or 0:00:02.50)")
                    .arg(args[i]);
        } else if (arg == QLatin1String("--size") || arg == QLatin1String("--storage")) {
            const std::optional<Size> size = parseSize(args[++i]);
            if (!size)
                return QStringLiteral("bad size \"%1\" (WIDTHxHEIGHT, 1 to %2 each)")
                    .arg(args[i])
                    .arg(maxSide);
            (arg == QLatin1String("--size") ? options.size : options.storage) = size;
        } else if (arg == QLatin1String("-o")) {
            options.outputPath = args[++i];
        } else if (arg == QLatin1String("--fonts")) {
            options.fontsDir = args[++i];
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return QStringLiteral("unknown option ") + arg;
        } else if (options.documentPath.isEmpty()) {
            // A lone "-" fails the option test (its size is 1) and is taken as the document path.
            options.documentPath = arg;
        } else {
            return QStringLiteral("more than one document given");
        }
    }
    // Time and size have no defaults, unlike the storage size.
    if (options.documentPath.isEmpty() || options.outputPath.isEmpty() || !options.timeMs
        || !options.size)
        return QStringLiteral("usage: kolvane-cli ") + QLatin1String(renderCommand.usage);
    return std::nullopt;
}

} // namespace

namespace {

// Builds a new context for each call, sets the document and both sizes, and renders at timeMs.
// runRender catches the KvlException these calls can throw.
QImage renderFrame(const QString &confPath,
                   const QString &text,
                   const RenderOptions &options,
                   const Size &storage)
{
    const std::unique_ptr<KvlContext> context = KvlContext::create(confPath);
    context->setDocument(text);
    context->setSizes(options.size->width, options.size->height, storage.width, storage.height);
    const KvlRender render = context->render(*options.timeMs);

    // Four bytes per pixel, matching the row copies below.
    QImage image(options.size->width, options.size->height, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    // Any result other than changed, or a missing frame, gives a fully transparent image of the
    // frame size.
    if (render.result != KvlResult::changed || !render.frame)
        return image;
    const KvlFrame &frame = *render.frame;
    // Source rows are packed at width × 4 bytes and land at (frame.x, frame.y). A frame at x = 10
    // that is 100 wide fills bytes 40 to 439 of each target scan line.
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(image.scanLine(frame.y + y) + qsizetype(frame.x) * 4,
                    frame.pixels.constData() + qsizetype(y) * frame.width * 4,
                    size_t(frame.width) * 4);
    return image;
}

} // namespace

int runRender(const QStringList &args, QTextStream &, QTextStream &err)
{
    RenderOptions options;
    if (const std::optional<QString> problem = parseOptions(args, options)) {
        err << "kolvane-cli render: " << *problem << '\n';
        return exitUsage;
    }
    const std::optional<AssDocument> document
        = readDocument(renderCommand.name, options.documentPath, err);
    if (!document)
        return exitFailure;
    // libass is handed what the editor's preview hands it: the document as written.
    const QString text = AssGenerator::generate(*document);
    // Without --storage the PlayRes is used, as the preview does without a video.
    const Size storage
        = options.storage.value_or(Size{document->info().playResX, document->info().playResY});

    QString error;
    QTemporaryDir scratch;
    const std::optional<QString> conf
        = fontConfFor(options.fontsDir, document->info().language, scratch, &error);
    if (!conf) {
        err << "kolvane-cli render: cannot write the font configuration: " << error << '\n';
        return exitFailure;
    }
    QImage image;
    try {
        image = renderFrame(*conf, text, options, storage);
    } catch (const KvlException &failure) {
        err << "kolvane-cli render: " << options.documentPath << ": " << failure.message() << '\n';
        return exitFailure;
    }
    // QSaveFile replaces the path only on commit, so a failed open, encode or commit leaves any
    // existing file untouched.
    QSaveFile output(options.outputPath);
    if (!output.open(QIODevice::WriteOnly) || !image.save(&output, "PNG") || !output.commit()) {
        err << "kolvane-cli render: cannot write " << options.outputPath << ": "
            << output.errorString() << '\n';
        return exitFailure;
    }
    return 0;
}

} // namespace kolvane::cli
