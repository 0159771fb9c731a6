/*
 * Tests TransitionSpec, the entrance and exit preset-and-duration pair, and its text marker.
 * Preset ids must round-trip, toMarker writes only the halves that are not none, parseMarker reads
 * a marker only at the very start of the text and reports where it ends, and specs compare, hash
 * and copy by value.
 */
#include "core/ass/transition_spec.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kolvane;

using P = TransitionPreset;

TEST(TransitionSpec, PresetIdsRoundTrip)
{
    // Fourteen presets, each of whose ids maps back to it.
    ASSERT_EQ(allTransitionPresets().size(), 14);
    for (TransitionPreset p : allTransitionPresets())
        EXPECT_EQ(transitionPresetFromId(transitionPresetId(p)), p);
    EXPECT_EQ(transitionPresetId(P::slideLeft), QStringLiteral("slide-left"));
    EXPECT_FALSE(transitionPresetFromId(u"bounce"));
    EXPECT_FALSE(canBeExit(P::spin));
    EXPECT_FALSE(canBeExit(P::typewriter));
    EXPECT_TRUE(canBeExit(P::wipe));
}

TEST(TransitionSpec, WritesMarker)
{
    // A none entrance is left out of the marker along with its duration.
    EXPECT_EQ((TransitionSpec{P::fade, 400, P::fade, 400}.toMarker()),
              QStringLiteral("{kolvane:tr in=fade:400 out=fade:400}"));
    EXPECT_EQ((TransitionSpec{P::none, 300, P::slideDown, 5000}.toMarker()),
              QStringLiteral("{kolvane:tr out=slide-down:5000}"));
}

TEST(TransitionSpec, ReadsMarker)
{
    struct Row
    {
        QString text;
        std::optional<TransitionSpec> spec;
        qsizetype end;
    };
    // Durations clamp to 100..2000 (50 gives 100); a repeated key keeps the last; an unknown or
    // capitalised id, a leading space, a negative or non-ASCII number, or a space after "tr" all
    // fail. end is the index just past the closing brace: the first marker is 37 characters long.
    const Row rows[] = {
        {"{kolvane:tr in=fade:400 out=zoom:300}Hi", TransitionSpec{P::fade, 400, P::zoom, 300}, 37},
        {"{kolvane:tr}x", TransitionSpec{}, 12},
        {"{kolvane:tr in=pop:50 out=spin:99999999999999999999}",
         TransitionSpec{P::pop, 100, P::spin, 2000},
         52},
        {"{kolvane:tr in=fade:300 in=wipe:700}", TransitionSpec{P::wipe, 700, P::none, 400}, 36},
        {"{kolvane:tr in=bounce:300}Hi", std::nullopt, 0},
        {" {kolvane:tr in=fade:300}", std::nullopt, 0},
        {"{kolvane:tr in=fade:-3}", std::nullopt, 0},
        {"{kolvane:tr in=Fade:300}", std::nullopt, 0},
        {"{kolvane:tr }", std::nullopt, 0},
        {"{kolvane:tr in=fade:\u0663\u0660\u0660}", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const Row &row : rows) {
        const auto read = TransitionSpec::parseMarker(row.text);
        ASSERT_EQ(read.has_value(), row.spec.has_value()) << row.text.toStdString();
        if (read) {
            EXPECT_EQ(read->spec, *row.spec) << row.text.toStdString();
            EXPECT_EQ(read->end, row.end) << row.text.toStdString();
        }
    }
}

TEST(TransitionSpec, EqualityHashAndCopy)
{
    const TransitionSpec a{P::fade, 400, P::none, 400};
    // Specs differing only in a duration compare unequal; equal specs hash alike, so the set keeps
    // two.
    EXPECT_EQ(a, TransitionSpec().copyWith(P::fade));
    EXPECT_NE(a, a.copyWith({}, 401));
    EXPECT_EQ(qHash(a), qHash(TransitionSpec().copyWith(P::fade)));
    QSet<TransitionSpec> set{a, a, a.copyWith({}, {}, P::zoom)};
    EXPECT_EQ(set.size(), 2);
}
