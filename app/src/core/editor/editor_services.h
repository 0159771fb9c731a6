#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace kolvane {

// The UI texts the editor writes into its status line and demo document,
// looked up by key in the current language.
class EditorTexts
{
public:
    virtual ~EditorTexts() = default;
    // The table's locale name, such as "en", "es_419", "zh_Hant".
    [[nodiscard]] virtual QString localeName() const = 0;
    [[nodiscard]] virtual QString text(const char *key) const = 0;
    // `argument` takes the place of %1.
    [[nodiscard]] virtual QString text(const char *key, const QString &argument) const = 0;
    // The form for `count`, the count in place of %n.
    [[nodiscard]] virtual QString plural(const char *key, qint64 count) const = 0;
};

// The platform's file dialogs; nothing means the user cancelled.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // One subtitle file: .ass, .srt or .vtt.
    [[nodiscard]] virtual std::optional<QString> openSubtitleFile() = 0;
    [[nodiscard]] virtual std::optional<QString> openVideoFile() = 0;
    // One .ttf or .otf file; platforms without the dialog offer none.
    [[nodiscard]] virtual std::optional<QString> openFontFile() { return std::nullopt; }
    // The chosen destination. Some platforms' dialogs write `bytes` there
    // themselves; the caller writes them again either way.
    [[nodiscard]] virtual std::optional<QString>
    saveFile(const QString &title, const QString &suggestedName, const QByteArray &bytes) = 0;
};

// Adds a dropped font file to the user's fonts.
class FontImporter
{
public:
    virtual ~FontImporter() = default;
    // The imported font's name, or nothing when the file is not a usable font.
    [[nodiscard]] virtual std::optional<QString> importFontFile(const QString &path) = 0;
};

// Copies a video's streams into a container the player can play.
class PlaybackRemuxer
{
public:
    struct Result
    {
        std::optional<QString> path; // the playable copy
        QString error;               // why there is none
    };
    using Done = std::function<void(Result)>;
    virtual ~PlaybackRemuxer() = default;
    // Writes into `folder`; `done` runs on the calling thread, possibly later.
    virtual void remuxForPlayback(const QString &path, const QString &folder, Done done) = 0;
};

// Offers the subtitle tracks of a video that was opened.
class VideoTrackOffer
{
public:
    // The chosen track as the bytes of a subtitle file, read as `readAs`
    // names it; or the reason it could not be read.
    struct Track
    {
        QByteArray bytes;
        QString readAs;
        QString error;
    };
    using Open = std::function<void(Track)>;
    virtual ~VideoTrackOffer() = default;
    // Looks into the video off the UI thread; when it holds text tracks,
    // asks which one to open and calls `open` on this thread with it. Never
    // calls when the user declines or the video has none.
    virtual void offerTracks(const QString &videoPath, Open open) = 0;
};

// The "Custom_" font names older versions used, mapped to real family names.
class FontAliasSource
{
public:
    virtual ~FontAliasSource() = default;
    // May throw; the caller then works with no aliases.
    [[nodiscard]] virtual QHash<QString, QString> legacyAliases() = 0;
};

} // namespace kolvane
