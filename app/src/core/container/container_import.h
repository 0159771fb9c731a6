#pragma once

#include "core/background/background_pool.h"
#include "core/background/cancel_token.h"
#include "core/container/container_reader.h"
#include "core/editor/editor_services.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kolvane {

// What the user picked in the track chooser.
struct TrackChoice
{
    int number = 0;           // ContainerTrack::number of an editable track
    bool importFonts = false; // add the attached fonts to the user's fonts

    friend bool operator==(const TrackChoice &, const TrackChoice &) = default;
};

// Shows a video's tracks and fonts and asks which track to open; nothing
// when the user declines.
class TrackChooser
{
public:
    virtual ~TrackChooser() = default;
    [[nodiscard]] virtual std::optional<TrackChoice> choose(const QString &videoPath,
                                                            const ContainerContents &contents)
        = 0;
};

// Opens subtitle tracks of videos: reads the container and extracts the
// chosen track and its fonts on its own pool, asks the chooser in between,
// and imports the fonts through the font importer on this thread. A video
// opened later drops what an earlier one was still doing.
class ContainerImport : public QObject, public VideoTrackOffer
{
    Q_OBJECT
public:
    // `fonts` may be null: the attached fonts are then not offered.
    explicit ContainerImport(FontImporter *fonts, QObject *parent = nullptr);

    void setChooser(TrackChooser *chooser) { m_chooser = chooser; }
    // Where the fonts are written before their import; the system's
    // temporary folder by default.
    void setTempFolder(const QString &folder) { m_tempFolder = folder; }

    void offerTracks(const QString &videoPath, Open open) override;

signals:
    // The families the attached fonts were imported as (tests, status).
    void fontsImported(const QStringList &families);

private:
    void askAndExtract(const QString &videoPath,
                       const ContainerContents &contents,
                       const Open &open,
                       const CancelToken &token);

    FontImporter *m_fonts;
    TrackChooser *m_chooser = nullptr;
    QString m_tempFolder;
    Generation m_requests;
    // Last: a running read has ended before the rest goes.
    BackgroundPool m_pool{QStringLiteral("container-read")};
};

} // namespace kolvane
