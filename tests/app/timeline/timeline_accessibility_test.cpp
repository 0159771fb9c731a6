/*
 * Checks what assistive tools see of the timeline: a slider named for the playhead position, whose
 * children are the overview and one button per block. Arrow keys step the playhead by one second
 * and stop at zero.
 */
#include "app/timeline/timeline_fixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

namespace kolvane::testing {
namespace {

using namespace std::chrono_literals;

TEST_F(TimelineTest, AnnouncedAsAPlayheadSliderWithBlocksAsButtons)
{
    // Block a is named by its first text line only. Block b holds nothing but an override tag, so
    // it is announced as an empty subtitle.
    setLines({makeLine(29s, 31s, "a", "First line\nsecond"), makeLine(31s, 33s, "b", "{\\b1}")});
    select({"a"});
    widget->setPlayhead(30s);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget.get());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Slider);
    EXPECT_EQ(iface->text(QAccessible::Name), l10n->text("timelinePosition"));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("0:30.00"));

    ASSERT_EQ(iface->childCount(), 3);
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), l10n->text("timelineOverview"));
    QAccessibleInterface *a = iface->child(1);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("First line"));
    EXPECT_EQ(a->text(QAccessible::Value),
              QStringLiteral("00:29.00 - 00:31.00 ") + l10n->text("selectedState"));
    EXPECT_EQ(a->text(QAccessible::Description), l10n->text("timelineBlockHint"));
    EXPECT_TRUE(a->state().selectable);
    EXPECT_TRUE(a->state().selected);
    EXPECT_EQ(iface->indexOfChild(a), 1);
    EXPECT_EQ(iface->child(2)->text(QAccessible::Name), l10n->text("emptySubtitle"));

    // Stepping the slider moves the playhead by one major ruler step (1 s at 80 px/s).
    QAccessibleValueInterface *value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    // Only the direction of the new value counts. Raising it by one steps to 31 s; setting 0.0,
    // which is below the current value, steps back to 30 s rather than jumping to zero.
    value->setCurrentValue(value->currentValue().toDouble() + 1);
    EXPECT_EQ(widget->playhead(), 31s);
    value->setCurrentValue(0.0);
    EXPECT_EQ(widget->playhead(), 30s);
}

TEST_F(TimelineTest, ArrowKeysStepThePlayheadWithinTheProject)
{
    widget->setPlayhead(500ms);
    QTest::keyClick(widget.get(), Qt::Key_Right);
    EXPECT_EQ(widget->playhead(), 1500ms);
    // From 1500 ms, one step back gives 500 ms and a second would give -500 ms, which clamps to
    // zero.
    QTest::keyClick(widget.get(), Qt::Key_Left);
    QTest::keyClick(widget.get(), Qt::Key_Left);
    EXPECT_EQ(widget->playhead(), 0us);
}

} // namespace
} // namespace kolvane::testing
