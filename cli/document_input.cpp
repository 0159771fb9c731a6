/*
 * Checks that the path names an existing regular file before reading it. A missing path or a
 * folder is then reported in the shared one-line form.
 */
#include "document_input.h"

#include <QFileInfo>

namespace kolvane::cli {

std::optional<AssDocument> readDocument(const char *command,
                                        const QString &path,
                                        QTextStream &err,
                                        const SubtitleReadOptions &options)
{
    const QFileInfo info(path);
    // A folder opens as a file on some systems and reads as nothing.
    const QString problem = !info.exists()   ? QStringLiteral("no such file")
                            : !info.isFile() ? QStringLiteral("not a file")
                                             : QString();
    SubtitleReadResult read;
    if (problem.isEmpty())
        read = readSubtitleFile(path, options);
    // When the pre-check failed, read stays default-constructed with no document, so this branch
    // prints the pre-check's reason instead of a reader error.
    if (!read.document) {
        err << "kolvane-cli " << command << ": cannot read " << path << ": "
            << (problem.isEmpty() ? read.error : problem) << '\n';
        return std::nullopt;
    }
    return std::move(read.document);
}

} // namespace kolvane::cli
