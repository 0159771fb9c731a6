/*
 * Checks TimelineLayerList, where each layer has a place and a set of TimelineInput flags it
 * depends on. Paint order sorts layers by place, which runs ruler, audio, blocks, frame, and keeps
 * the order of arrival within one place. Invalidating some inputs makes stale only the layers that
 * depend on one of them, and each stays stale until markDrawn.
 */
#include "core/timeline/timeline_layers.h"

#include <gtest/gtest.h>

using namespace kolvane;

TEST(TimelineLayerListTest, PaintsByPlaceThenByArrival)
{
    TimelineLayerList list;
    const int blocks = list.add(TimelineLayerList::blocks, TimelineInput::blocks);
    // The frame layer depends on no input, so no invalidate call marks it stale.
    const int frame = list.add(TimelineLayerList::frame, {});
    const int ruler = list.add(TimelineLayerList::ruler, TimelineInput::strip);
    const int audio = list.add(TimelineLayerList::audio, TimelineInput::audio);
    const int secondAudio = list.add(TimelineLayerList::audio, TimelineInput::audio);
    EXPECT_EQ(list.paintOrder(), (QList<int>{ruler, audio, secondAudio, blocks, frame}));
}

TEST(TimelineLayerListTest, AChangeMakesOnlyItsDependentsStale)
{
    TimelineLayerList list;
    const int ruler = list.add(TimelineLayerList::ruler, TimelineInput::strip | TimelineInput::size);
    const int blocks = list.add(TimelineLayerList::blocks,
                                TimelineInput::blocks | TimelineInput::strip);
    const int audio = list.add(TimelineLayerList::audio, TimelineInput::audio);
    for (const int id : {ruler, blocks, audio}) {
        EXPECT_TRUE(list.isStale(id)) << "a new layer has no picture yet";
        list.markDrawn(id);
    }
    list.invalidate(TimelineInput::audio);
    EXPECT_FALSE(list.isStale(ruler));
    EXPECT_FALSE(list.isStale(blocks));
    EXPECT_TRUE(list.isStale(audio));
    list.markDrawn(audio);

    // None of these layers takes laneScroll; strip alone stales both layers that read it, and
    // audio stays drawn.
    list.invalidate(TimelineInput::strip | TimelineInput::laneScroll);
    EXPECT_TRUE(list.isStale(ruler));
    EXPECT_TRUE(list.isStale(blocks));
    EXPECT_FALSE(list.isStale(audio));
}
