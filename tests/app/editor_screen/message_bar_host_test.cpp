/*
 * Checks how MessageBarHost takes bars down, on a ManualTimers clock that only moves when the test
 * advances it. A timed bar hides once kTimeout has passed. A persistent bar stays until its action
 * or close button is clicked. A new bar replaces the shown one, and the replaced bar never comes
 * back. A bar bound to a QObject hides when that object is deleted, but only while it is still the
 * bar being shown.
 */
#include "common/widgets/message_bar_host.h"
#include "core/timing/timers.h"
#include "support/english_localizations.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(MessageBarHostTest, TimedBarsGoPersistentOnesStayANewOneReplaces)
{
    ManualTimers timers;
    test::EnglishLocalizations l10n;
    QWidget parent;
    // The host is a child of `parent`, so it is freed with it; `parent` must be shown for the
    // host's isVisible() to report true at all.
    auto *host = new MessageBarHost(timers, *l10n, &parent);
    parent.show();

    host->show(MessageBar{QStringLiteral("Timed")});
    EXPECT_EQ(host->text(), QStringLiteral("Timed"));
    EXPECT_FALSE(host->actionButton()->isVisibleTo(host));
    // One millisecond short of kTimeout the bar is still up; the next millisecond reaches kTimeout
    // exactly and hides it.
    timers.advance(MessageBarHost::kTimeout - std::chrono::milliseconds(1));
    EXPECT_TRUE(host->isVisible());
    timers.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(host->isVisible());

    int undone = 0;
    // Positional fields: text, action label, action callback, and `true` for persistent.
    host->show(
        MessageBar{QStringLiteral("Kept"), QStringLiteral("Undo"), [&undone] { ++undone; }, true});
    // A whole minute is far past kTimeout, yet the persistent bar stays.
    timers.advance(std::chrono::minutes(1));
    EXPECT_EQ(host->text(), QStringLiteral("Kept"));
    // Clicking the action runs the callback once and also takes the bar down.
    host->actionButton()->click();
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(host->isVisible());

    host->show(MessageBar{QStringLiteral("First"), {}, {}, true});
    host->show(MessageBar{QStringLiteral("Second")});
    EXPECT_EQ(host->text(), QStringLiteral("Second"));
    // "Second" is timed, so a full kTimeout hides it; the host is then empty rather than falling
    // back to "First".
    timers.advance(MessageBarHost::kTimeout);
    EXPECT_FALSE(host->isVisible()) << "the replaced persistent bar does not come back";

    host->show(MessageBar{QStringLiteral("Closed"), {}, {}, true});
    host->closeButton()->click();
    EXPECT_FALSE(host->isVisible());
    // No timer is left pending once the last bar is closed.
    EXPECT_EQ(timers.pending(), 0);
}

TEST(MessageBarHostTest, ABoundBarGoesWithItsObjectButNeverTakesAnotherBarAlong)
{
    ManualTimers timers;
    test::EnglishLocalizations l10n;
    QWidget parent;
    auto *host = new MessageBarHost(timers, *l10n, &parent);
    parent.show();

    auto *offer = new QObject;
    // Binding ties the bar's life to `offer`; deleting the object is enough to hide the bar.
    host->show({.text = QStringLiteral("Bound"), .persistent = true, .boundTo = offer});
    delete offer;
    EXPECT_FALSE(host->isVisible());

    auto *replaced = new QObject;
    host->show({.text = QStringLiteral("Old"), .persistent = true, .boundTo = replaced});
    // "New" replaces "Old"; deleting "Old"'s object afterwards must not hide "New".
    host->show({.text = QStringLiteral("New"), .persistent = true});
    delete replaced;
    EXPECT_EQ(host->text(), QStringLiteral("New"));

    auto *dismissed = new QObject;
    host->show({.text = QStringLiteral("Dismissed"), .persistent = true, .boundTo = dismissed});
    // A dismissed bound bar behaves the same way: its object dying later leaves the newer "Later"
    // bar in place.
    host->dismiss();
    host->show({.text = QStringLiteral("Later"), .persistent = true});
    delete dismissed;
    EXPECT_EQ(host->text(), QStringLiteral("Later"));
}

} // namespace
} // namespace kolvane
