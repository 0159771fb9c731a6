/*
 * Checks how a real editor screen arranges its panes at different window sizes. The wide case has
 * three columns and no tabs. The narrow cases offer tabs on a rail or a bottom bar, and the app
 * bar turns compact at small widths. offeredTabs reads which switcher buttons are visible, and
 * hasShowStyle checks whether a timeline has its style button. Other tests resize one screen back
 * and forth, checking that the chosen tab and the pane widgets survive while their places change.
 * The title and the export video button are checked at each width too.
 */
#include "editor_screen_fixture.h"

#include "common/widgets/message_bar_host.h"
#include "features/editor_screen/app_bar_title.h"
#include "features/editor_screen/editor_app_bar.h"
#include "features/editor_screen/editor_body.h"
#include "features/editor_screen/pane_placeholder.h"
#include "features/editor_screen/tab_switcher.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>

namespace kolvane {
namespace {

// Walks the tabs in a fixed order, so the result can be compared with ordered expected lists.
QList<EditorTab> offeredTabs(const TabSwitcher &switcher)
{
    QList<EditorTab> tabs;
    for (EditorTab tab :
         {EditorTab::preview, EditorTab::timeline, EditorTab::list, EditorTab::style}) {
        if (switcher.button(tab)->isVisible())
            tabs.append(tab);
    }
    return tabs;
}

// The timeline offers its style button only when it was given the way there.
bool hasShowStyle(QWidget *timeline)
{
    return timeline->findChild<QToolButton *>(QStringLiteral("timeline-style")) != nullptr;
}

TEST_F(EditorScreenTest, AWideWindowShowsThreeColumnsWithoutTabs)
{
    EditorScreen &screen = makeScreen({1000, 700});
    const EditorPanes &panes = screen.body()->panes();
    EXPECT_TRUE(screen.body()->showsWide());
    EXPECT_FALSE(screen.body()->rail()->isVisible());
    EXPECT_FALSE(screen.body()->bottomBar()->isVisible());
    for (QWidget *pane :
         {panes.preview, panes.playbackBar, panes.wideTimeline, panes.list, panes.styleEditor})
        EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
    EXPECT_FALSE(hasShowStyle(panes.wideTimeline)) << "the style editor is always visible here";
    EXPECT_FALSE(panes.previewTab->isVisible()) << "the controls bar is enough here";
    // 5 : 4 : 3, with 12 between the columns and around them.
    const int list = panes.list->width();
    // Splitter handles round to whole pixels.
    EXPECT_NEAR(panes.styleEditor->width() * 4.0 / 3.0, list, 2);
    EXPECT_NEAR(panes.preview->width() * 4.0 / 5.0, list, 2);
    // The timeline's part of the left column starts at its default height.
    EXPECT_EQ(screen.body()->timelineSplitter()->sizes().at(1),
              WorkspaceSplit::kDefaultTimelineHeight);
}

struct NarrowCase
{
    QSize size;
    bool rail;
    QList<EditorTab> tabs;
    bool timelineUnderPreview;
};

class NarrowLayoutTest : public EditorScreenTest, public ::testing::WithParamInterface<NarrowCase>
{
};

TEST_P(NarrowLayoutTest, ShowsTheTabsOnARailOrABottomBar)
{
    const NarrowCase &c = GetParam();
    EditorScreen &screen = makeScreen(c.size);
    EditorBody &body = *screen.body();
    EXPECT_FALSE(body.showsWide());
    EXPECT_EQ(body.rail()->isVisible(), c.rail);
    EXPECT_EQ(body.bottomBar()->isVisible(), !c.rail);
    EXPECT_EQ(offeredTabs(c.rail ? *body.rail() : *body.bottomBar()), c.tabs);
    const EditorPanes &panes = body.panes();
    EXPECT_TRUE(hasShowStyle(panes.narrowTimeline));
    EXPECT_EQ(panes.narrowTimeline->isVisible(), c.timelineUnderPreview);
    EXPECT_TRUE(panes.preview->isVisible());
    // The preview tab's strip stands under the preview where the timeline does not.
    EXPECT_EQ(panes.previewTab->isVisible(), !c.timelineUnderPreview);
    if (!c.timelineUnderPreview) {
        // The preview's bottom edge is mapped into the strip's parent coordinates, so the strip's
        // top must lie at or below it.
        EXPECT_GE(panes.previewTab->geometry().top(),
                  panes.preview->mapTo(panes.previewTab->parentWidget(), QPoint(0, 0)).y()
                      + panes.preview->height());
    }
    // Hidden tabs stay alive in their places.
    EXPECT_FALSE(panes.list->isVisible());
    EXPECT_FALSE(panes.styleEditor->isVisible());
    // A hidden list keeps its page as its parent instead of being taken out of the tree.
    EXPECT_EQ(panes.list->parentWidget()->objectName(), QStringLiteral("listPage"));
}

// The same sizes as the pure layout cases. 900x559 is narrow even though 900 wide alone would not
// be.
INSTANTIATE_TEST_SUITE_P(
    Sizes,
    NarrowLayoutTest,
    ::testing::Values(
        NarrowCase{{700, 500},
                   true,
                   {EditorTab::preview, EditorTab::timeline, EditorTab::list, EditorTab::style},
                   false},
        NarrowCase{{700, 560}, true, {EditorTab::preview, EditorTab::list, EditorTab::style}, true},
        NarrowCase{
            {500, 800}, false, {EditorTab::preview, EditorTab::list, EditorTab::style}, true},
        NarrowCase{
            {900, 559}, true, {EditorTab::preview, EditorTab::list, EditorTab::style}, true}));

TEST_F(EditorScreenTest, TheChosenTimelineTabReturnsWhenTheWindowShrinksBack)
{
    EditorScreen &screen = makeScreen({700, 500});
    EditorBody &body = *screen.body();
    body.rail()->button(EditorTab::timeline)->click();
    settle();
    EXPECT_EQ(screen.currentTab(), EditorTab::timeline);
    EXPECT_EQ(body.shownPage(), EditorTab::timeline);
    EXPECT_TRUE(body.panes().narrowTimeline->isVisible());

    // At 700x560 the timeline folds under the preview, so the preview page and button show. The
    // remembered choice stays the timeline and returns at 700x500.
    resizeTo({700, 560});
    EXPECT_EQ(body.shownPage(), EditorTab::preview);
    EXPECT_TRUE(body.rail()->button(EditorTab::preview)->isChecked());
    EXPECT_TRUE(body.panes().narrowTimeline->isVisible()) << "under the preview now";
    EXPECT_EQ(screen.currentTab(), EditorTab::timeline) << "the choice itself is kept";

    resizeTo({700, 500});
    EXPECT_EQ(body.shownPage(), EditorTab::timeline);
    EXPECT_TRUE(body.rail()->button(EditorTab::timeline)->isChecked());

    // showStyle switches the narrow page to style, overriding the remembered timeline.
    screen.showStyle();
    settle();
    EXPECT_EQ(body.shownPage(), EditorTab::style);
    EXPECT_TRUE(body.panes().styleEditor->isVisible());
}

TEST_F(EditorScreenTest, ThePreviewIsMovedNotRebuiltWhenTheLayoutChanges)
{
    EditorScreen &screen = makeScreen({1000, 700});
    // QPointers catch a deleted pane. The previewPane count must stay at one, and the preview ends
    // back in its first parent after returning to a wide size.
    const QPointer<QWidget> preview = screen.body()->panes().preview;
    const QPointer<QWidget> list = screen.body()->panes().list;
    QWidget *widePlace = preview->parentWidget();
    for (QSize size : {QSize(700, 500), QSize(500, 800), QSize(1200, 800)}) {
        resizeTo(size);
        ASSERT_FALSE(preview.isNull());
        ASSERT_FALSE(list.isNull());
        EXPECT_TRUE(preview->isVisible()) << size.width();
        EXPECT_EQ(screen.findChildren<QWidget *>(QStringLiteral("previewPane")).size(), 1);
    }
    EXPECT_EQ(preview->parentWidget(), widePlace);
}

struct AppBarCase
{
    int width;
    bool compact;
    QStringList overflow;
};

class AppBarWidthTest : public EditorScreenTest, public ::testing::WithParamInterface<AppBarCase>
{
};

TEST_P(AppBarWidthTest, MovesImportAndExportIntoTheMenuWhenCompact)
{
    const AppBarCase &c = GetParam();
    EditorScreen &screen = makeScreen({c.width, 800});
    EditorAppBar &bar = *screen.appBar();
    EXPECT_EQ(bar.isCompact(), c.compact);
    EXPECT_EQ(bar.findChild<QToolButton *>(QStringLiteral("importSubtitles"))->isVisible(),
              !c.compact);
    EXPECT_EQ(bar.findChild<QToolButton *>(QStringLiteral("exportAss"))->isVisible(), !c.compact);
    EXPECT_EQ(bar.overflowValues(), c.overflow);
}

// What the overflow menu holds at every width; a narrow bar adds its import
// and export buttons in front.
const QStringList kAlwaysInOverflow{"exportSrt",
                                    "exportVtt",
                                    "checkSpelling",
                                    "spellingLanguage",
                                    "preferences",
                                    "language",
                                    "clear",
                                    "about"};

// 600 is compact and puts "import" and "export" before the fixed overflow entries. 601 is not
// compact and shows only the fixed entries.
INSTANTIATE_TEST_SUITE_P(Widths,
                         AppBarWidthTest,
                         ::testing::Values(AppBarCase{600,
                                                      true,
                                                      QStringList{"import", "export"}
                                                          + kAlwaysInOverflow},
                                           AppBarCase{601, false, kAlwaysInOverflow}));

TEST_F(EditorScreenTest, TheExportVideoButtonIsThereOnlyWithAnExportFlow)
{
    EditorScreen &screen = makeScreen({1000, 700});
    auto *tonal = screen.appBar()->findChild<QPushButton *>(QStringLiteral("exportVideoTonal"));
    auto *icon = screen.appBar()->findChild<QToolButton *>(QStringLiteral("exportVideo"));
    EXPECT_FALSE(tonal->isVisible());
    EXPECT_FALSE(icon->isVisible());
    int exports = 0;
    // Setting the flow shows the tonal button in the wide bar. At 600 wide the icon button
    // replaces it. Each click calls the flow once, so two clicks make 2.
    screen.setExportHardBurn([&exports] { ++exports; });
    EXPECT_TRUE(tonal->isVisible());
    EXPECT_EQ(tonal->text(), QStringLiteral("Export video"));
    tonal->click();
    resizeTo({600, 800});
    EXPECT_FALSE(tonal->isVisible());
    ASSERT_TRUE(icon->isVisible());
    icon->click();
    EXPECT_EQ(exports, 2);
}

TEST_F(EditorScreenTest, TheTitleShowsTheNameOnlyWhereItFits)
{
    EditorScreen &screen = makeScreen({1000, 700});
    AppBarTitle &title = *screen.appBar()->title();
    EXPECT_EQ(title.mode(), AppBarTitleMode::logoAndName);
    EXPECT_TRUE(title.name()->isVisible());
    EXPECT_FALSE(title.logo()->pixmap().isNull()) << "the logo ships in the resources";

    resizeTo({500, 800});
    // Nothing in the three columns holds the window wider than asked.
    ASSERT_EQ(screen.size(), QSize(500, 800));
    ASSERT_LT(title.width(), 340);
    EXPECT_EQ(title.mode(), AppBarTitleMode::logo);
    EXPECT_TRUE(title.logo()->isVisible());
    EXPECT_FALSE(title.name()->isVisible());
    EXPECT_EQ(title.logo()->accessibleName(), QStringLiteral("Kolvane"));
    EXPECT_EQ(title.logo()->toolTip(), QStringLiteral("Kolvane"));
}

} // namespace
} // namespace kolvane
