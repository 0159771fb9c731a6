#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

struct kvl_context;
struct kvl_frame;

namespace kolvane {

class KvlLibrary;

// A failure of the renderer library, carrying one message.
class KvlException : public std::runtime_error
{
public:
    explicit KvlException(const QString &message);
    [[nodiscard]] QString message() const { return m_message; }
    // "KvlException: " followed by the message.
    [[nodiscard]] QString toString() const;

private:
    QString m_message;
};

// The numbers are the library's result codes and the indices on the render
// worker's wire.
enum class KvlResult { unchanged = 0, changed = 1, empty = 2 };

// One rendered bitmap: premultiplied RGBA, rows of exactly width * 4 bytes.
struct KvlFrame
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QByteArray pixels;
};

struct KvlRender
{
    KvlResult result = KvlResult::empty;
    std::optional<KvlFrame> frame; // present for `changed` only
};

struct KvlFontFace
{
    QString family;
    QString style;
    QString file;
    int index = 0;
    int weight = 0;
    int slant = 0;
    int cov = 0;

    [[nodiscard]] static KvlFontFace fromJson(const QJsonObject &object);
    [[nodiscard]] QJsonObject toJson() const;
    bool operator==(const KvlFontFace &) const = default;
};

// One native renderer context: a font configuration, at most one document and
// one frame size. Used by one thread at a time, the one that created it.
class KvlContext
{
public:
    ~KvlContext();
    KvlContext(const KvlContext &) = delete;
    KvlContext &operator=(const KvlContext &) = delete;

    // Throws KvlException; "native library unavailable: ..." when the library
    // or one of its functions cannot be loaded.
    [[nodiscard]] static std::unique_ptr<KvlContext>
    create(const QString &confPath, std::shared_ptr<KvlLibrary> library = {});

    void dispose();
    [[nodiscard]] bool isDisposed() const { return m_handle == nullptr; }

    void setDocument(const QString &assText);
    void setSizes(int frameWidth, int frameHeight, int storageWidth, int storageHeight);
    [[nodiscard]] KvlRender render(std::int64_t timeMs);
    [[nodiscard]] QList<KvlFontFace> listFonts();
    // Inclusive (first, last) code point pairs of every font; nothing on failure.
    [[nodiscard]] std::optional<QList<std::uint32_t>> familyCharset();

    // Nothing when the library cannot read the file.
    [[nodiscard]] static std::optional<QList<KvlFontFace>>
    queryFile(const QString &fontPath, std::shared_ptr<KvlLibrary> library = {});
    static void invalidateDir(const QString &confPath,
                              const QString &fontDir,
                              std::shared_ptr<KvlLibrary> library = {});
    [[nodiscard]] static QString versions(std::shared_ptr<KvlLibrary> library = {});

private:
    KvlContext(std::shared_ptr<KvlLibrary> library, kvl_context *handle);
    kvl_context *live() const;

    std::shared_ptr<KvlLibrary> m_library;
    kvl_context *m_handle = nullptr;
    std::unique_ptr<kvl_frame> m_frame;
};

// Decodes a JSON face list; throws KvlException when it is not an array of
// objects. Exposed for the binding's own tests.
[[nodiscard]] QList<KvlFontFace> parseFaceList(const QByteArray &json);

} // namespace kolvane
