#pragma once

#include "core/container/container_import.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QListWidget;

namespace kolvane {

class AppLocalizations;
class CurrentLocalizations;

// Lists a video's subtitle tracks (language, title, format, default flag)
// and asks which one to open; picture tracks are listed but cannot be
// picked. Offers the attached fonts for import when there are any.
class TrackChooserDialog : public QDialog
{
    Q_OBJECT
public:
    TrackChooserDialog(const QString &videoPath,
                       const ContainerContents &contents,
                       const AppLocalizations &l10n,
                       QWidget *parent = nullptr);

    // The selected track, or nothing when no editable one is selected.
    [[nodiscard]] std::optional<TrackChoice> choice() const;

    // One line of the list: "English · Signs · ASS · default".
    [[nodiscard]] static QString trackLabel(const ContainerTrack &track,
                                            const AppLocalizations &l10n);

private:
    QListWidget *m_tracks;
    QCheckBox *m_importFonts = nullptr;
};

// The chooser the editor's open uses: a modal dialog over the active window.
class QtTrackChooser final : public TrackChooser
{
public:
    explicit QtTrackChooser(const CurrentLocalizations &l10n)
        : m_l10n(l10n)
    {}
    [[nodiscard]] std::optional<TrackChoice> choose(const QString &videoPath,
                                                    const ContainerContents &contents) override;

private:
    const CurrentLocalizations &m_l10n;
};

} // namespace kolvane
