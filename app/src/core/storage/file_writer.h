#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace kolvane {

// Writes `bytes` through a temporary file in the same folder and renames it
// over `path`: a failed write never leaves a half-written file behind.
// False with the reason in `error` when it failed.
[[nodiscard]] bool
writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

// Saves a document back to the file it came from. The first save of a file
// after the program starts keeps the version on disk as `<path>.bak`, so a
// session's first save can always be taken back; later saves only replace.
class InPlaceWriter
{
public:
    // False with the reason in `error`; the file on disk is then unchanged.
    [[nodiscard]] bool save(const QString &path, const QByteArray &bytes, QString *error);
    // The file was just written as a whole (a "save as"): what was there
    // before was the user's choice to replace, so no backup follows.
    void markWritten(const QString &path);

    [[nodiscard]] static QString backupPathOf(const QString &path);

private:
    QSet<QString> m_backedUp;
};

} // namespace kolvane
