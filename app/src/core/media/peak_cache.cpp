/*
 * Stores and loads per-file waveform peaks in a cache folder. The file name comes from a hash of
 * the key, and the key is also written inside the file, so a file is used only when its stored
 * key, magic, version, exact length and FNV-1a checksum all match. write goes through QSaveFile,
 * so a reader sees either the old file or the whole new one.
 */
#include "core/media/peak_cache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace kolvane {
namespace {

// Far beyond any real file (a day of audio is 8.6 million pairs); a count
// above it is damage, not a reason to allocate.
constexpr quint64 kMaxPairs = quint64(1) << 28;

// Each value is hashed as its 16-bit pattern (-1 as 0xFFFF), min before max, so swapped values
// change the sum.
[[nodiscard]] quint64 checksum(const std::vector<PeakPair> &peaks)
{
    quint64 hash = 14695981039346656037ULL; // FNV-1a
    for (const PeakPair &pair : peaks) {
        for (const qint16 v : {pair.min, pair.max}) {
            hash = (hash ^ quint16(v)) * 1099511628211ULL;
        }
    }
    return hash;
}

// Serves both the file name and the header; read must take the fields in this order. The ordinal
// is written as 32 bits whatever the size of int.
void writeKey(QDataStream &out, const PeakCacheKey &key)
{
    out << key.path << key.size << key.modifiedMs << qint32(key.audioOrdinal);
}

} // namespace

std::optional<PeakCacheKey> PeakCacheKey::of(const QString &path, int audioOrdinal)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return PeakCacheKey{info.absoluteFilePath(),
                        info.size(),
                        info.lastModified().toMSecsSinceEpoch(),
                        audioOrdinal};
}

PeakCache::PeakCache(QString folder)
    : m_folder(std::move(folder))
{}

// The name is the first 24 hex digits of the SHA-1 of the serialised key, so a new size or
// modification time gives a new file and the old one stays.
QString PeakCache::fileFor(const PeakCacheKey &key) const
{
    QByteArray id;
    QDataStream out(&id, QIODevice::WriteOnly);
    writeKey(out, key);
    const QByteArray hash = QCryptographicHash::hash(id, QCryptographicHash::Sha1).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(hash.left(24)) + QStringLiteral(".kvpeaks"));
}

std::optional<std::vector<PeakPair>> PeakCache::read(const PeakCacheKey &key) const
{
    QFile file(fileFor(key));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    // The stream version is fixed so that strings and integers are encoded the same way whichever
    // Qt writes or reads.
    in.setVersion(QDataStream::Qt_6_0);
    char magic[sizeof kMagic] = {};
    quint32 version = 0;
    if (in.readRawData(magic, sizeof magic) != sizeof magic
        || std::memcmp(magic, kMagic, sizeof magic) != 0)
        return std::nullopt;
    in >> version;
    if (version != kVersion)
        return std::nullopt;
    PeakCacheKey stored;
    qint32 ordinal = 0;
    quint64 count = 0;
    quint64 sum = 0;
    in >> stored.path >> stored.size >> stored.modifiedMs >> ordinal >> count >> sum;
    stored.audioOrdinal = ordinal;
    // The status check also catches a header cut short.
    if (in.status() != QDataStream::Ok || !(stored == key) || count > kMaxPairs)
        return std::nullopt;
    // A file cut short, or with bytes after the pairs, is not one we wrote.
    if (quint64(file.size() - file.pos()) != count * sizeof(qint16) * 2)
        return std::nullopt;
    // Only reached when exactly 4 bytes per pair remain (1000 pairs need 4000 bytes), so every
    // offset below lies inside bytes.
    std::vector<PeakPair> peaks(count);
    const QByteArray bytes = file.readAll();
    const char *data = bytes.constData();
    for (quint64 i = 0; i < count; ++i) {
        // Pairs are stored little-endian, min then max, whatever the host's byte order.
        peaks[i].min = qFromLittleEndian<qint16>(data + i * 4);
        peaks[i].max = qFromLittleEndian<qint16>(data + i * 4 + 2);
    }
    if (checksum(peaks) != sum)
        return std::nullopt;
    return peaks;
}

bool PeakCache::write(const PeakCacheKey &key, const std::vector<PeakPair> &peaks) const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(fileFor(key));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The header stream ends with this block; the pairs are then written straight to the same
        // file after it.
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_6_0);
        out.writeRawData(kMagic, sizeof kMagic);
        out << kVersion;
        writeKey(out, key);
        out << quint64(peaks.size()) << checksum(peaks);
    }
    // Four bytes per pair in the layout read expects.
    QByteArray bytes(qsizetype(peaks.size() * 4), Qt::Uninitialized);
    char *data = bytes.data();
    for (size_t i = 0; i < peaks.size(); ++i) {
        qToLittleEndian<qint16>(peaks[i].min, data + i * 4);
        qToLittleEndian<qint16>(peaks[i].max, data + i * 4 + 2);
    }
    file.write(bytes);
    // commit replaces the target only when every write succeeded; otherwise the old file stays and
    // false is returned.
    return file.commit();
}

} // namespace kolvane
