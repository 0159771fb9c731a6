#include "subtitle_list_fixture.h"

#include "core/checks/quality_checks.h"

#include <QLabel>
#include <QToolButton>

namespace kolvane::testing {
namespace {

class SubtitleListProblemsTest : public SubtitleListTest
{
protected:
    void SetUp() override
    {
        SubtitleListTest::SetUp();
        checks = std::make_unique<QualityChecks>(*editor, nullptr);
        list->setQualityChecks(checks.get());
        // a ends 40 ms before b; c is too short; d is fine.
        start({makeLine(0ms, 2000ms, "a", QStringLiteral("Alpha")),
               makeLine(2040ms, 4000ms, "b", QStringLiteral("Bravo")),
               makeLine(5000ms, 5300ms, "c", QStringLiteral("Charlie")),
               makeLine(8000ms, 10000ms, "d", QStringLiteral("Delta"))});
        QCoreApplication::processEvents();
    }
    [[nodiscard]] QToolButton *problems() const
    {
        return child<QToolButton>("subtitle-list-problems");
    }
    [[nodiscard]] QStringList shownIds() const
    {
        QStringList ids;
        const QAbstractItemModel *shown = view().model();
        for (int row = 0; row < shown->rowCount(); ++row)
            ids.append(shown->index(row, 0).data(SubtitleListModel::IdRole).toString());
        return ids;
    }

    [[nodiscard]] AssEvent line(const QString &id) const
    {
        for (const AssEvent &e : editor->state().document->events()) {
            if (e.id() == id)
                return e;
        }
        return {};
    }

    std::unique_ptr<QualityChecks> checks;
};

TEST_F(SubtitleListProblemsTest, BadgesCountAndFilterFollowEdits)
{
    list->resize(560, 700); // room for the button's words beside a selection
    QCoreApplication::processEvents();
    EXPECT_EQ(model().index(0).data(SubtitleListModel::ProblemRole).toString(), "Gap: 40 ms");
    EXPECT_EQ(model().index(1).data(SubtitleListModel::ProblemRole).toString(), "");
    EXPECT_EQ(model().index(2).data(Qt::ToolTipRole).toString(),
              "23.3 CPS\nToo short: 300 ms") // 7 characters in 0.3 s
        << model().index(2).data(Qt::ToolTipRole).toString().toStdString();
    EXPECT_TRUE(problems()->isVisibleTo(list.get()));
    EXPECT_EQ(problems()->text(), "Problems: 2");

    problems()->click();
    ASSERT_TRUE(list->onlyProblems());
    EXPECT_EQ(shownIds(), (QStringList{"a", "c"}));
    // A tap on the second filtered row is a tap on c, not on the document's
    // second line.
    click(view().visualRect(view().model()->index(1, 0)).center());
    EXPECT_EQ(editor->state().selectedIds, QStringList{"c"});

    // An edit that makes d a problem shows it, and fixing a hides it.
    editor->updateEvent("d", line("d").copyWith({.end = 8100ms}));
    editor->updateEvent("a", line("a").copyWith({.end = 1900ms}));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownIds(), (QStringList{"c", "d"}));
    EXPECT_EQ(problems()->text(), "Problems: 2");

    problems()->click();
    EXPECT_EQ(shownIds(), (QStringList{"a", "b", "c", "d"}));

    // Edits made while the filter is off are there when it is on again.
    editor->updateEvent("b", line("b").copyWith({.end = 2300ms}));
    editor->updateEvent("c", line("c").copyWith({.end = 7000ms}));
    QCoreApplication::processEvents();
    problems()->click();
    EXPECT_EQ(shownIds(), (QStringList{"b", "d"}));
}

TEST_F(SubtitleListProblemsTest, NextProblemSelectsAndMovesThePlayhead)
{
    editor->select("b");
    ASSERT_TRUE(checks->goToProblem(true));
    EXPECT_EQ(editor->state().selectedIds, QStringList{"c"});
    EXPECT_EQ(editor->state().playhead, 5000ms);
    ASSERT_TRUE(checks->goToProblem(true)); // wraps to the first
    EXPECT_EQ(editor->state().selectedIds, QStringList{"a"});
    ASSERT_TRUE(checks->goToProblem(false));
    EXPECT_EQ(editor->state().selectedIds, QStringList{"c"});

    editor->loadDocument(documentOf({makeLine(0ms, 2000ms, "x", QStringLiteral("Fine"))}));
    EXPECT_FALSE(checks->goToProblem(true));
}

// Where the header is short of room, the problems button gives up its word
// before the title is cut; its tooltip and accessible name keep the words.
TEST_F(SubtitleListProblemsTest, TheProblemsButtonShortensBeforeTheTitleIsCut)
{
    auto *title = child<QLabel>("subtitle-list-title");
    const auto titleFits = [&] {
        return title->width() >= title->fontMetrics().horizontalAdvance(title->text());
    };
    editor->select("b");
    for (const int width : {560, 300}) {
        list->resize(width, 700);
        QCoreApplication::processEvents();
        SCOPED_TRACE(width);
        if (width == 560) {
            EXPECT_EQ(problems()->text(), "Problems: 2");
            EXPECT_TRUE(titleFits());
        } else {
            EXPECT_EQ(problems()->text(), "2");
            EXPECT_EQ(problems()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        }
        EXPECT_EQ(problems()->accessibleName(), "Only lines with problems");
    }
}

} // namespace
} // namespace kolvane::testing
