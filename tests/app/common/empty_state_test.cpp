/*
 * Builds an EmptyState from an icon, a title, a two-line message and a caller's button. It then
 * checks the texts, the icon badge and that the button still fires, and that setTexts replaces the
 * title.
 */
#include "common/widgets/empty_state.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(EmptyStateTest, ShowsBadgeTextsAndWorkingAction)
{
    int added = 0;
    auto *add = new QPushButton(QStringLiteral("Add subtitle"));
    QObject::connect(add, &QPushButton::clicked, [&] { ++added; });
    EmptyState state(QApplication::style()->standardIcon(QStyle::SP_FileIcon),
                     QStringLiteral("No subtitles yet"),
                     QStringLiteral("Add one with + on the timeline\nor import an ASS/SRT file."), add);
    state.resize(320, 200); // shorter than its content: it scrolls instead of clipping
    state.show();

    EXPECT_EQ(state.titleLabel()->text(), QStringLiteral("No subtitles yet"));
    EXPECT_TRUE(state.messageLabel()->text().contains(QLatin1Char('\n')));
    const auto labels = state.findChildren<QLabel *>();
    // The badge is any child label that is exactly 64 by 64 and holds a pixmap.
    const bool hasBadge = std::any_of(labels.begin(), labels.end(), [](QLabel *l) {
        return l->size() == QSize(64, 64) && !l->pixmap().isNull();
    });
    EXPECT_TRUE(hasBadge);
    // One click raises the counter from 0 to 1, so the button stays connected inside the empty
    // state.
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(added, 1);

    state.setTexts(QStringLiteral("Keine Untertitel"), QStringLiteral("…"));
    EXPECT_EQ(state.titleLabel()->text(), QStringLiteral("Keine Untertitel"));
}

} // namespace
} // namespace kolvane
