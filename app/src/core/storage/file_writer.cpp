#include "core/storage/file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kolvane {
namespace {

QString keyOf(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

// The explicit flush matters: commit() does not notice a buffered write that
// fails only when the buffer is emptied (a full disk), and would rename a
// cut-off file over the old one.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QString InPlaceWriter::backupPathOf(const QString &path)
{
    return path + QStringLiteral(".bak");
}

bool InPlaceWriter::save(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString key = keyOf(path);
    QFile original(path);
    if (!m_backedUp.contains(key) && original.exists()) {
        if (!original.open(QIODevice::ReadOnly)) {
            *error = original.errorString();
            return false;
        }
        const QByteArray previous = original.readAll();
        if (original.error() != QFileDevice::NoError) {
            *error = original.errorString();
            return false;
        }
        // No save without its backup: a folder that takes no .bak takes no
        // new file either, and the user hears why.
        if (!writeFileAtomically(backupPathOf(path), previous, error))
            return false;
    }
    if (!writeFileAtomically(path, bytes, error))
        return false;
    m_backedUp.insert(key);
    return true;
}

void InPlaceWriter::markWritten(const QString &path)
{
    m_backedUp.insert(keyOf(path));
}

} // namespace kolvane
