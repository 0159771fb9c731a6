#pragma once

// Shared set-up of the preview tests: a font configuration that sees only the
// shipped fonts, an English text table, and an event-loop wait.
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <functional>
#include <memory>

namespace kolvane::test {

// Runs the event loop until `done` holds (bounded; not a timing check).
inline bool waitFor(const std::function<bool()> &done, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return done();
}

class PreviewFixture
{
public:
    PreviewFixture()
        : m_prefs(Preferences::openFile(m_dir.filePath(QStringLiteral("prefs.ini"))))
        , m_locale(*m_prefs)
        , m_l10n(m_locale, [] { return QStringList{QStringLiteral("en")}; })
    {
        const QString conf
            = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                             "  <dir>%1/assets/subtitle_fonts</dir>\n"
                             "  <cachedir>%2</cachedir>\n"
                             "  <alias binding=\"same\"><family>Arial</family>"
                             "<accept><family>Arimo</family></accept></alias>\n"
                             "</fontconfig>\n")
                  .arg(QStringLiteral(KOLVANE_SOURCE_DIR), m_dir.filePath(QStringLiteral("cache")));
        QFile file(confPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(conf.toUtf8()) < 0)
            std::abort();
    }

    [[nodiscard]] QString confPath() const { return m_dir.filePath(QStringLiteral("fonts.conf")); }
    [[nodiscard]] QString path(const QString &name) const { return m_dir.filePath(name); }
    Preferences &prefs() { return *m_prefs; }
    CurrentLocalizations &l10n() { return m_l10n; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Preferences> m_prefs;
    LocaleController m_locale;
    CurrentLocalizations m_l10n;
};

} // namespace kolvane::test
