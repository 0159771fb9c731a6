// The chooser of a video's subtitle tracks.
#include "core/l10n/app_localizations.h"
#include "features/container/track_chooser_dialog.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// Three tracks: index 0 the PGS picture track, 1 an ASS track in Japanese titled Full, and 2 a
// SubRip track with no language or title. There are also two font attachments, which make the
// fonts checkbox appear.
const ContainerContents kContents{
    {{0, "hdmv_pgs_subtitle", "eng", {}, true, false},
     {1, "ass", "ja", "Full", false, true},
     {2, "subrip", {}, {}, false, true}},
    {{"A.ttf", "font/ttf", 10}, {"B.otf", "font/otf", 20}},
};

TEST(TrackChooserDialog, PictureTracksAreListedButCannotBeChosen)
{
    const AppLocalizations l10n = englishAppLocalizations();
    TrackChooserDialog dialog("/v/movie.mkv", kContents, l10n);
    auto *list = dialog.findChild<QListWidget *>("track-chooser-list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 3);
    // The picture track is listed but disabled, and its text carries the not-editable note and the
    // format as PGS.
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(list->item(0)->text().contains(l10n.text("trackNotEditable")));
    EXPECT_TRUE(list->item(0)->text().contains("PGS"));
    // The language in the UI's words, the title, the format; no language said so.
    EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("2.  Japanese · Full · ASS"));
    EXPECT_EQ(list->item(2)->text(), "3.  " + l10n.text("trackUnknownLanguage") + " · SRT");

    // The default track is a picture one: the first text track is offered.
    EXPECT_EQ(dialog.choice(), (std::optional<TrackChoice>{{1, true}}));
    // Choosing the disabled row leaves no choice and turns Open off.
    list->setCurrentRow(0);
    EXPECT_FALSE(dialog.choice());
    EXPECT_FALSE(dialog.findChild<QPushButton *>("track-chooser-open")->isEnabled());
    list->setCurrentRow(2);
    dialog.findChild<QCheckBox *>("track-chooser-fonts")->setChecked(false);
    // The fonts flag follows the checkbox, now unchecked.
    EXPECT_EQ(dialog.choice(), (std::optional<TrackChoice>{{2, false}}));
}

TEST(TrackChooserDialog, TheDefaultTextTrackIsPreselectedAndNoFontsNoOffer)
{
    ContainerContents contents = kContents;
    contents.tracks[2].isDefault = true;
    contents.fonts.clear();
    TrackChooserDialog dialog("/v/movie.mkv", contents, englishAppLocalizations());
    EXPECT_EQ(dialog.choice(), (std::optional<TrackChoice>{{2, false}}));
    // With no font attachments the checkbox is never created and the choice's fonts flag is false.
    EXPECT_FALSE(dialog.findChild<QCheckBox *>("track-chooser-fonts"));
}

} // namespace
} // namespace kolvane
