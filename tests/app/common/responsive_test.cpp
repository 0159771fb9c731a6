/*
 * Checks the size thresholds of Responsive against a table that pairs each size with the expected
 * answer of all three queries. It also checks that AdaptiveScaffold shows its wide or narrow child
 * as the window is resized.
 */
#include "common/layout/adaptive_scaffold.h"
#include "common/layout/responsive.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>

namespace kolvane {
namespace {

// One row of the table: a width, a height, and what isWideSize, useRailSize and
// timelineWithPreviewSize must return for that size.
struct SizeCase
{
    double w, h;
    bool wide, rail, timelineWithPreview;
};

class ResponsiveTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(ResponsiveTest, Thresholds)
{
    const auto &c = GetParam();
    const QSizeF size(c.w, c.h);
    EXPECT_EQ(Responsive::isWideSize(size), c.wide);
    EXPECT_EQ(Responsive::useRailSize(size), c.rail);
    EXPECT_EQ(Responsive::timelineWithPreviewSize(size), c.timelineWithPreview);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pairs one unit apart mark the limits. 900 by 560 is wide while 899 or 559 is not, and at width
// 500 a height of 600 keeps the timeline with the preview while 599 does not. A NaN on either side
// makes all three answers false.
INSTANTIATE_TEST_SUITE_P(Sizes,
                         ResponsiveTest,
                         ::testing::Values(SizeCase{900, 560, true, false, false},
                                           SizeCase{899, 560, false, true, true},
                                           SizeCase{900, 559, false, true, true},
                                           SizeCase{800, 520, false, true, true},
                                           SizeCase{800, 900, false, false, true},
                                           SizeCase{500, 600, false, false, true},
                                           SizeCase{500, 599, false, false, false},
                                           SizeCase{599, 599, false, false, false},
                                           SizeCase{600, 400, false, true, false},
                                           SizeCase{kNaN, kNaN, false, false, false},
                                           SizeCase{kNaN, 700, false, false, false}));

TEST(AdaptiveScaffoldTest, FollowsTheWindowWidth)
{
    QWidget window;
    auto *narrow = new QLabel(QStringLiteral("narrow"));
    auto *wide = new QLabel(QStringLiteral("wide"));
    auto *scaffold = new AdaptiveScaffold(narrow, wide);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(scaffold);

    window.resize(1280, 720);
    window.show();
    EXPECT_EQ(scaffold->current(), wide);
    window.resize(600, 800);
    EXPECT_EQ(scaffold->current(), narrow);
    // The window at 900 by 560, the table's wide limit, brings the wide child back.
    window.resize(900, 560);
    EXPECT_EQ(scaffold->current(), wide);
}

} // namespace
} // namespace kolvane
