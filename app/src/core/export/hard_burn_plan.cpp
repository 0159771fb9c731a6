/*
 * Reads and writes the remembered export choices as text preferences, and offers small export
 * helpers: a path-identity check, the progress label and the error-code-to-text-key mapping. Each
 * stored choice is parsed on its own, so one unreadable name resets only that field to its
 * default.
 */
#include "core/export/hard_burn_plan.h"

#include "core/storage/preferences.h"

#include <QDir>
#include <QFileInfo>

namespace kolvane {

ExportOptions ExportPrefs::load(const Preferences *preferences)
{
    ExportOptions options;
    // With no preference store, the defaults are returned unchanged.
    if (!preferences)
        return options;
    if (const std::optional<QString> name = preferences->text(QLatin1StringView(kFormatKey)))
        options.container = containerNamed(*name).value_or(options.container);
    if (const std::optional<QString> name = preferences->text(QLatin1StringView(kPresetKey)))
        options.preset = presetNamed(*name).value_or(options.preset);
    if (const std::optional<QString> name = preferences->text(QLatin1StringView(kMethodKey)))
        options.method = methodNamed(*name).value_or(options.method);
    return options;
}

void ExportPrefs::save(Preferences *preferences, const ExportOptions &options)
{
    if (!preferences)
        return;
    // The container is stored by its extension, which load reads back through containerNamed.
    preferences->setText(QLatin1StringView(kFormatKey), containerExtension(options.container));
    preferences->setText(QLatin1StringView(kPresetKey), presetName(options.preset));
    preferences->setText(QLatin1StringView(kMethodKey), methodName(options.method));
}

namespace {

QString canonicalForm(const QString &path)
{
    const QFileInfo info(path);
    // Links are resolved only for files that exist; otherwise the cleaned absolute path is used.
    // For example, "out/../a.mp4" and "a.mp4" compare equal from the same working directory.
    QString form = info.exists() ? info.canonicalFilePath() : QString();
    if (form.isEmpty())
        form = QDir::cleanPath(info.absoluteFilePath());
#if defined(Q_OS_WIN)
    // Windows paths are compared without regard to letter case.
    form = form.toLower();
#endif
    return form;
}

} // namespace

bool isSameFile(const QString &a, const QString &b)
{
    return canonicalForm(a) == canonicalForm(b);
}

QString progressLabel(const FfmpegProgress &progress)
{
    // For example, ratio 0.5 with speed 1.3 gives "50.0%  1.3x", and with no speed only "50.0%".
    QString label = QString::number(progress.ratio * 100.0, 'f', 1) + QLatin1Char('%');
    if (progress.speed)
        label += QStringLiteral("  ") + QString::number(*progress.speed, 'f', 1) + QLatin1Char('x');
    return label;
}

const char *exportErrorKey(ExportErrorCode code)
{
    switch (code) {
    case ExportErrorCode::fileNotFound:
        return "exportErrVideoNotFound";
    case ExportErrorCode::invalidAss:
        return "exportErrAssNotFound";
    case ExportErrorCode::codecError:
        return "exportErrFfmpeg";
    case ExportErrorCode::cancelled:
        return "exportCancelled";
    case ExportErrorCode::ffmpegMissing:
        return "exportErrFfmpegMissing";
    case ExportErrorCode::noSpace:
        return "exportErrNoSpace";
    case ExportErrorCode::writeError:
        return "exportErrWrite";
    case ExportErrorCode::notDelivered:
        return "exportErrNotDelivered";
    case ExportErrorCode::unknown:
        // unknown, and any value not listed above, falls to the generic failure title key.
        break;
    }
    return "exportFailedTitle";
}

} // namespace kolvane
