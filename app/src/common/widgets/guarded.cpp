/*
 * Wraps the building of one widget so that a throw or a null result is logged under the toolkit
 * category and replaced by a zero-sized placeholder; the caller always gets a widget back.
 */
#include "common/widgets/guarded.h"

#include "core/log/dev_log.h"

#include <exception>

namespace kolvane {

QWidget *buildGuarded(const char *what, const std::function<QWidget *()> &build, QWidget *parent)
{
    QString error;
    try {
        if (QWidget *w = build()) {
            if (parent)
                w->setParent(parent);
            return w;
        }
        // A build that returns null counts as a failure too, with its own message in the log.
        error = QStringLiteral("no widget");
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("unknown exception");
    }
    qCCritical(logToolkit).noquote() << QStringLiteral("Qt: building %1 failed: %2")
                                            .arg(QString::fromUtf8(what), error);
    // The placeholder is named failedPart, so it can be found by object name.
    auto *empty = new QWidget(parent);
    empty->setFixedSize(0, 0);
    empty->setObjectName(QStringLiteral("failedPart"));
    return empty;
}

} // namespace kolvane
