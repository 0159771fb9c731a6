#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

namespace kolvane {

// One face as the renderer library reports it; only what font handling reads.
struct FontFace
{
    QString family;
    QString file;
    int cov = 0; // FontScript bits
    friend bool operator==(const FontFace &, const FontFace &) = default;
};

// The renderer library could not be loaded (or refused a context).
class FontNativeUnavailable : public std::runtime_error
{
public:
    explicit FontNativeUnavailable(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}
    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The renderer library's font questions. kolvane_core does not link the
// renderer, so the application hands in an implementation over it.
class FontNative
{
public:
    virtual ~FontNative() = default;
    // The faces of one file; nothing when the library cannot read it. Throws
    // FontNativeUnavailable when the library itself is missing.
    [[nodiscard]] virtual std::optional<QList<FontFace>> queryFile(const QString &path) = 0;
    // Makes contexts of `confPath` forget what they cached about `fontDir`.
    // Throws FontNativeUnavailable.
    virtual void invalidateDir(const QString &confPath, const QString &fontDir) = 0;
};

// What one scan of a font configuration found.
struct FontScanResult
{
    QList<std::uint32_t> drawable; // inclusive code point pairs
    QList<FontFace> faces;
};

struct FontScanOutcome
{
    std::optional<FontScanResult> result;
    QString error; // why there is no result
};

// Scans the fonts a configuration makes visible, off the UI thread, and calls
// `done` on the UI thread (never, when `receiver` is gone first).
using FontScanner = std::function<void(
    const QString &confPath, QObject *receiver, std::function<void(FontScanOutcome)> done)>;

} // namespace kolvane
