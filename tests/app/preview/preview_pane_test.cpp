/*
 * Tests of the preview pane's parts against a real EditorController that runs on manual timers.
 * They cover the controls bar's one-second steps, slider range, groove clicks and time label; the
 * preview tab's count of lines on screen; and the stored preference that forces the approximate
 * subtitle output. Changes made through the editor (events, video duration, playhead) are expected
 * to reach the widgets at once, with no waiting on the event loop.
 */
#include "preview_fixture.h"

#include "core/editor/editor_controller.h"
#include "core/history/history_controller.h"
#include "features/preview/controls_bar.h"
#include "features/preview/libass_subtitle_layer.h"
#include "features/preview/preview_pane.h"
#include "features/preview/preview_tab.h"
#include "renderer/subtitle_engine.h"

#include <QLabel>
#include <QLayout>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kolvane::test {
namespace {

using namespace std::chrono_literals;

class PreviewPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services are filled in before the controller is built from them.
        m_services.timers = &m_timers;
        m_services.history = &m_history;
        m_editor = std::make_unique<EditorController>(m_services);
    }

    PreviewFixture m_fixture;
    ManualTimers m_timers;
    // Declared after m_timers, so the timers already exist when the history is built with them.
    HistoryController m_history{m_timers};
    EditorServices m_services;
    std::unique_ptr<EditorController> m_editor;
};

TEST_F(PreviewPaneTest, ControlsStepBySecondsAndTheSliderCoversTheProject)
{
    ControlsBar bar(*m_editor, m_fixture.l10n());
    m_editor->setPlayhead(400ms);
    bar.setPlayhead(400ms);
    // Stepping back one second from 400 ms stops at zero rather than going negative.
    bar.backButton()->click();
    EXPECT_EQ(m_editor->state().playhead, 0us);

    EXPECT_EQ(bar.slider()->maximum(), 120000); // a short project keeps two minutes
    const AssEvent last = m_editor->state().document->events().last();
    m_editor->updateEvent(last.id(), last.copyWith({.start = 148s, .end = 150s}));
    EXPECT_EQ(bar.slider()->maximum(), 155000); // as long as the timeline: the end and 5 s
    // A 600 s video outranks the 155 s timeline, so the slider spans the video.
    m_editor->setVideoDuration(std::chrono::microseconds(600'000'000));
    EXPECT_EQ(bar.slider()->maximum(), 600000);
    m_editor->setPlayhead(119500ms);
    bar.setPlayhead(119500ms);
    // Forward steps a whole second, from 119.5 s to 120.5 s.
    bar.forwardButton()->click();
    EXPECT_EQ(m_editor->state().playhead, 120500ms);
    bar.setPlayhead(120500ms);
    // The slider counts in milliseconds.
    EXPECT_EQ(bar.slider()->value(), 120500);
    // With room to spare the whole time shows, not a cut one.
    bar.resize(640, 48);
    bar.show();
    bar.layout()->activate();
    EXPECT_EQ(bar.findChild<QLabel *>()->text(), "0:02:00.50");
    // Dragging the slider moves the editor's playhead as well.
    bar.slider()->setValue(300000);
    EXPECT_EQ(m_editor->state().playhead, 300000ms);
    EXPECT_FALSE(bar.playButton()->toolTip().isEmpty());
    EXPECT_FALSE(bar.slider()->accessibleName().isEmpty());
}

TEST_F(PreviewPaneTest, WithAVideoTheSliderSpansItAndAGrooveClickJumpsThere)
{
    ControlsBar bar(*m_editor, m_fixture.l10n());
    m_editor->setVideoDuration(30s); // shorter than the two minutes kept without one
    EXPECT_EQ(bar.slider()->maximum(), 30000);
    bar.resize(640, 48);
    bar.show();
    bar.layout()->activate();
    QSlider *slider = bar.slider();
    // In right-to-left layout the slider's far left is its maximum. The same click three quarters
    // across the widget means 22.5 s left to right but 7.5 s right to left.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        slider->setLayoutDirection(direction);
        // Three quarters along the groove as the user sees it.
        const QPoint at(slider->width() * 3 / 4, slider->height() / 2);
        QTest::mouseClick(slider, Qt::LeftButton, {}, at);
        const double expected = direction == Qt::LeftToRight ? 22500 : 7500;
        // The playhead is in microseconds, hence the division by 1000. The 1 s tolerance covers
        // the groove's margins and the handle's width.
        EXPECT_NEAR(double(m_editor->state().playhead.count()) / 1000, expected, 1000) << direction;
        EXPECT_NEAR(slider->value(), expected, 1000) << direction;
    }
}

TEST_F(PreviewPaneTest, TabCountsTheLinesOnScreen)
{
    PreviewTab tab(*m_editor, m_fixture.l10n());
    // 1.5 s falls inside the first line of the document the editor starts with.
    tab.setPlayhead(1500ms); // the demo document's first line
    EXPECT_EQ(tab.activeStat()->text(), m_fixture.l10n().text("activeCount", "1"));
    EXPECT_EQ(tab.timeStat()->text(), "0:00:01.50");
    tab.setPlayhead(3800ms);
    EXPECT_EQ(tab.activeStat()->text(), m_fixture.l10n().text("activeCount", "0"));
    // An added line at the playhead counts at once; a line made a comment does not.
    const qsizetype before = m_editor->state().document->events().size();
    m_editor->setPlayhead(3800ms);
    // The added line starts at the editor's 3.8 s playhead, so the count rises without moving the
    // tab's playhead.
    tab.addButton()->click();
    ASSERT_EQ(m_editor->state().document->events().size(), before + 1);
    EXPECT_EQ(tab.activeStat()->text(), m_fixture.l10n().text("activeCount", "1"));
    // Every line covering 3.8 s, including the one just added, is turned into a comment.
    for (const AssEvent &e : m_editor->state().document->events())
        if (e.start() <= 3800ms && e.end() >= 3800ms)
            m_editor->updateEvent(e.id(), e.copyWith({.comment = true}));
    EXPECT_EQ(tab.activeStat()->text(), m_fixture.l10n().text("activeCount", "0"));
}

TEST_F(PreviewPaneTest, TheStoredPreferenceForcesTheApproximateOutput)
{
    // The preference is stored before the pane is built, so the pane reads it during construction.
    m_fixture.prefs().setBoolean("preview.forceApproximate", true);
    SubtitleEngine engine;
    PreviewPane pane(*m_editor, engine, &m_fixture.prefs(), m_fixture.l10n());
    EXPECT_TRUE(pane.layer()->approximated());
    // Without preferences the pane uses the real engine output.
    PreviewPane plain(*m_editor, engine, nullptr, m_fixture.l10n());
    EXPECT_FALSE(plain.layer()->approximated());
}

} // namespace
} // namespace kolvane::test
