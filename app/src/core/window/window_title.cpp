/*
 * Builds the main window's title from the open video's path and the unsaved-changes mark.
 * WindowTitle::set sends a title to the host over the window channel, logs error answers, and then
 * calls the optional done callback.
 */
#include "core/window/window_title.h"

#include "core/log/dev_log.h"
#include "core/window/method_channel.h"

#include <QRegularExpression>

namespace kolvane {

QString windowTitleFor(const std::optional<QString> &videoPath)
{
    if (!videoPath || videoPath->isEmpty())
        return QString::fromLatin1(kDefaultWindowTitle);
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    // Both slash kinds split the path, then everything from the last dot goes:
    // C:\clips\ep01.final.mkv gives ep01.final, while .mkv has its dot at 0 and stays whole.
    QString name = videoPath->split(separators).last();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    // A path ending in a separator leaves an empty name and falls back to the default title.
    if (name.isEmpty())
        return QString::fromLatin1(kDefaultWindowTitle);
    return QStringLiteral("Kolvane : ") + name;
}

QString markModified(const QString &title, bool modified)
{
    // A symbol, not a word: the same in every language and either direction.
    return modified ? QStringLiteral("\u25CF ") + title : title;
}

WindowTitle::WindowTitle(MethodChannels &channels)
    : m_channels(channels)
{}

void WindowTitle::set(const QString &title, std::function<void()> done)
{
    m_channels.invoke(QString::fromLatin1(kWindowChannel), QStringLiteral("setTitle"), title,
                      [done = std::move(done)](const MethodResult &result) {
                          // Only Error answers are logged; MissingHandler and NotImplemented pass
                          // silently, and done runs for every kind.
                          if (result.kind == MethodResult::Kind::Error)
                              qCWarning(logWindowTitle).noquote()
                                  << "setTitle failed: " + result.errorText;
                          if (done)
                              done();
                      });
}

} // namespace kolvane
