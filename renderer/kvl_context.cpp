/*
 * Wraps the renderer library's C interface in Qt types and exceptions. A KvlContext owns one
 * native handle from create until dispose and checks it through live before each call. Rendered
 * frames are copied out of one reused native frame into packed QByteArrays. Static calls and
 * create resolve the library through orStandard and guard, so load failures surface as
 * KvlException, and memory the library hands out is freed through LibraryMemory.
 */
#include "renderer/kvl_context.h"

#include "renderer/bindings.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <cstring>

namespace kolvane {
namespace {

std::shared_ptr<KvlLibrary> orStandard(std::shared_ptr<KvlLibrary> library)
{
    // A null library means the process-wide one from KvlLibrary::standard.
    return library ? std::move(library) : KvlLibrary::standard();
}

// Loader failures become KvlException; every other failure passes unchanged.
template<typename Action> auto guard(Action &&action)
{
    try {
        return action();
    } catch (const std::invalid_argument &error) {
        throw KvlException(QStringLiteral("native library unavailable: ")
                           + QString::fromUtf8(error.what()));
    }
}

// Releases library memory on every path, decoding included.
struct LibraryMemory
{
    KvlLibrary &library;
    void *pointer = nullptr;
    // The library's own free is used, since the pointer came from it; a null pointer is skipped.
    ~LibraryMemory()
    {
        if (pointer)
            library.free()(pointer);
    }
};

QList<KvlFontFace> takeFaces(KvlLibrary &library, char *json)
{
    LibraryMemory owned{library, json};
    // A null json parses as empty text and so throws "font list is not a JSON array"; owned still
    // frees nothing or the buffer either way.
    return parseFaceList(QByteArray(json ? json : ""));
}

KvlFrame copyFrame(const kvl_frame &native)
{
    KvlFrame frame{native.x, native.y, native.width, native.height, {}};
    // Each pixel takes four bytes, so width 10 gives 40-byte rows.
    const qsizetype row = qsizetype(native.width) * 4;
    // A frame with no area, no pixels or rows shorter than its width is an error, not an empty
    // image.
    if (native.width <= 0 || native.height <= 0 || !native.pixels || native.stride < row)
        throw KvlException(QStringLiteral("render failed (bad frame)"));
    if (native.stride == row) {
        frame.pixels
            = QByteArray(reinterpret_cast<const char *>(native.pixels), row * native.height);
        return frame;
    }
    // Readers expect packed rows; repack if a library pads them.
    frame.pixels.resize(row * native.height);
    // Width 10 with stride 48 copies the first 40 of each 48 bytes.
    for (int y = 0; y < native.height; ++y)
        std::memcpy(frame.pixels.data() + y * row,
                    native.pixels + qsizetype(y) * native.stride,
                    size_t(row));
    return frame;
}

} // namespace

KvlException::KvlException(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

QString KvlException::toString() const
{
    return QStringLiteral("KvlException: ") + m_message;
}

KvlFontFace KvlFontFace::fromJson(const QJsonObject &o)
{
    // Missing keys become empty strings or 0 rather than errors.
    return {o.value(QLatin1String("family")).toString(),
            o.value(QLatin1String("style")).toString(),
            o.value(QLatin1String("file")).toString(),
            o.value(QLatin1String("index")).toInt(),
            o.value(QLatin1String("weight")).toInt(),
            o.value(QLatin1String("slant")).toInt(),
            o.value(QLatin1String("cov")).toInt()};
}

QJsonObject KvlFontFace::toJson() const
{
    return {{QStringLiteral("family"), family},
            {QStringLiteral("style"), style},
            {QStringLiteral("file"), file},
            {QStringLiteral("index"), index},
            {QStringLiteral("weight"), weight},
            {QStringLiteral("slant"), slant},
            {QStringLiteral("cov"), cov}};
}

QList<KvlFontFace> parseFaceList(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Malformed JSON also yields a non-array document and lands here; an empty array gives an
    // empty list.
    if (!document.isArray())
        throw KvlException(QStringLiteral("font list is not a JSON array"));
    QList<KvlFontFace> faces;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            throw KvlException(QStringLiteral("font list holds a non-object"));
        faces.append(KvlFontFace::fromJson(value.toObject()));
    }
    return faces;
}

KvlContext::KvlContext(std::shared_ptr<KvlLibrary> library, kvl_context *handle)
    : m_library(std::move(library))
    , m_handle(handle)
    , m_frame(std::make_unique<kvl_frame>())
{
    // The native frame starts zeroed before the first render fills it.
    std::memset(m_frame.get(), 0, sizeof(kvl_frame));
}

KvlContext::~KvlContext()
{
    dispose();
}

std::unique_ptr<KvlContext> KvlContext::create(const QString &confPath,
                                               std::shared_ptr<KvlLibrary> library)
{
    library = orStandard(std::move(library));
    return guard([&] {
        const QByteArray path = confPath.toUtf8();
        std::array<char, 256> error{};
        // On failure the library writes its message into the 256-byte buffer.
        kvl_context *handle
            = library->create()(path.constData(), nullptr, error.data(), error.size());
        if (!handle) {
            // Forces termination in case the library filled the buffer to its end.
            error.back() = '\0';
            throw KvlException(QString::fromUtf8(error.data()));
        }
        // The context keeps the shared library, so it stays loaded while the handle lives.
        return std::unique_ptr<KvlContext>(new KvlContext(library, handle));
    });
}

void KvlContext::dispose()
{
    // A second call, including the destructor's after an explicit dispose, returns here.
    if (!m_handle)
        return;
    m_library->destroy()(m_handle);
    m_handle = nullptr;
    // The frame buffer goes with the handle; live() throws before anything could use it.
    m_frame.reset();
}

kvl_context *KvlContext::live() const
{
    if (!m_handle)
        throw KvlException(QStringLiteral("KvlContext is disposed"));
    return m_handle;
}

void KvlContext::setDocument(const QString &assText)
{
    kvl_context *handle = live();
    // QByteArray keeps a NUL after its last byte; the length is the UTF-8 byte count.
    const QByteArray text = assText.toUtf8();
    // A nonzero result means the library rejected the text.
    if (m_library->setDocument()(handle, text.constData(), uint32_t(text.size())) != 0)
        throw KvlException(QStringLiteral("libass could not read the document"));
}

void KvlContext::setSizes(int frameWidth, int frameHeight, int storageWidth, int storageHeight)
{
    // Negative sizes make no sense to the library; treat them as nothing.
    auto size = [](int v) {
        // Negative values clamp to 0: -5 becomes 0, and 720 stays 720.
        return uint32_t(std::max(v, 0));
    };
    m_library->setSizes()(
        live(), size(frameWidth), size(frameHeight), size(storageWidth), size(storageHeight));
}

KvlRender KvlContext::render(std::int64_t timeMs)
{
    kvl_context *handle = live();
    const int32_t r = m_library->render()(handle, timeMs, m_frame.get());
    // 0 keeps the previous frame, 2 means nothing is shown at this time, and 1 copies the new
    // frame out of the reused native buffer; any other code throws with its number.
    switch (r) {
    case 0:
        return {KvlResult::unchanged, std::nullopt};
    case 2:
        return {KvlResult::empty, std::nullopt};
    case 1:
        return {KvlResult::changed, copyFrame(*m_frame)};
    default:
        throw KvlException(QStringLiteral("render failed (%1)").arg(r));
    }
}

QList<KvlFontFace> KvlContext::listFonts()
{
    kvl_context *handle = live();
    char *json = nullptr;
    // Only a negative result is a failure; the returned JSON is then owned and freed by takeFaces.
    if (m_library->listFonts()(handle, &json) < 0)
        throw KvlException(QStringLiteral("font listing failed"));
    return takeFaces(*m_library, json);
}

std::optional<QList<std::uint32_t>> KvlContext::familyCharset()
{
    kvl_context *handle = live();
    uint32_t *ranges = nullptr;
    size_t count = 0;
    // Any nonzero result gives no set rather than an exception.
    if (m_library->familyCharset()(handle, "", 0, 0, &ranges, &count) != 0)
        return std::nullopt;
    // The array is freed on return, after its values are copied.
    LibraryMemory owned{*m_library, ranges};
    QList<std::uint32_t> values;
    // A null array with a zero result gives an empty list.
    if (ranges)
        values = QList<std::uint32_t>(ranges, ranges + count);
    return values;
}

std::optional<QList<KvlFontFace>> KvlContext::queryFile(const QString &fontPath,
                                                        std::shared_ptr<KvlLibrary> library)
{
    library = orStandard(std::move(library));
    // A negative result gives std::nullopt, while a loader failure throws through guard.
    return guard([&]() -> std::optional<QList<KvlFontFace>> {
        const QByteArray path = fontPath.toUtf8();
        char *json = nullptr;
        if (library->queryFile()(path.constData(), &json) < 0)
            return std::nullopt;
        return takeFaces(*library, json);
    });
}

void KvlContext::invalidateDir(const QString &confPath,
                               const QString &fontDir,
                               std::shared_ptr<KvlLibrary> library)
{
    library = orStandard(std::move(library));
    guard([&] {
        const QByteArray conf = confPath.toUtf8();
        const QByteArray dir = fontDir.toUtf8();
        (void)library->invalidateDir()(conf.constData(), dir.constData());
    });
}

QString KvlContext::versions(std::shared_ptr<KvlLibrary> library)
{
    library = orStandard(std::move(library));
    // The returned string is copied into a QString and not freed here.
    return guard([&] { return QString::fromUtf8(library->versions()()); });
}

} // namespace kolvane
