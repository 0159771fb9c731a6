#pragma once

// Shared set-up of the preview tests: a font configuration that sees only the
// shipped fonts, an English text table, and an event-loop wait.
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/storage/preferences.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <clocale>
#include <cmath>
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

// Runs ffmpeg quietly; true when it succeeded.
inline bool runFfmpeg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// A test pattern video of `seconds` at 25 frames a second.
inline bool makeVideo(const QString &path, QSize size, int seconds)
{
    return runFfmpeg(
        {"-f",
         "lavfi",
         "-i",
         QStringLiteral("testsrc2=size=%1x%2:rate=25").arg(size.width()).arg(size.height()),
         "-t",
         QString::number(seconds),
         "-pix_fmt",
         "yuv420p",
         path});
}

// The frame at `seconds` as ffmpeg decodes it.
inline QImage decodedFrame(const QString &video, double seconds, const QString &png)
{
    // Exact chroma interpolation, with chroma level with the left luma column
    // as H.264 places it (swscale does not read the siting from the stream).
    if (!runFfmpeg({"-i",
                    video,
                    "-ss",
                    QString::number(seconds),
                    "-frames:v",
                    "1",
                    "-vf",
                    "scale=in_h_chr_pos=0:in_v_chr_pos=128"
                    ":flags=bicubic+accurate_rnd+full_chroma_int,format=rgb24",
                    png}))
        return {};
    return QImage(png).convertToFormat(QImage::Format_RGB888);
}

// Peak signal-to-noise ratio over the RGB channels, skipping `exclude`.
inline double psnr(const QImage &a, const QImage &b, const QRect &exclude = {})
{
    if (a.size() != b.size())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    qint64 count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int col = 0; col < x.width(); ++col) {
            if (exclude.contains(col, row))
                continue;
            for (int c = 0; c < 3; ++c) {
                const double d = double(p[col * 3 + c]) - q[col * 3 + c];
                sum += d * d;
            }
            count += 3;
        }
    }
    const double mse = count ? sum / count : 0;
    return mse <= 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

class PreviewFixture
{
public:
    PreviewFixture()
        : m_prefs(Preferences::openFile(m_dir.filePath(QStringLiteral("prefs.ini"))))
        , m_locale(*m_prefs)
        , m_l10n(m_locale, [] { return QStringList{QStringLiteral("en")}; })
    {
        // libmpv refuses to start under a locale with a decimal comma.
        std::setlocale(LC_NUMERIC, "C");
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
