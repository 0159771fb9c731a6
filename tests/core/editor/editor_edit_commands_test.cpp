/*
 * Exercises EditorController's editing commands through the shared editor fixture: split, shift,
 * edge to playhead, duplicate, add, delete, reorder, clear and update. Each check reads the
 * document, selection, status message and history label that a command leaves behind. A randomized
 * test checks placeMovedEvents against a full sort, and the last two tests check the starting
 * document and its language from the texts service.
 */
#include "editor_fixture.h"

#include "core/editor/event_order.h"
#include "core/editor/localized_editor_texts.h"
#include "core/l10n/app_locale.h"
#include "support/shown_text.h"

#include <QRandomGenerator>

#include <algorithm>

namespace kolvane::testing {
namespace {

using EditorEdits = EditorTest;

// The playhead sits at 2005 ms, yet both halves meet at 2010 ms, the line's time after the cut.
TEST_F(EditorEdits, SplitKeepsPlaceAndSelectsSecondHalf)
{
    start({makeLine(1000ms, 3000ms, "a"), makeLine(1500ms, 2000ms, "b")});
    editor->select("a");
    editor->setPlayhead(Microseconds(2'005'000));
    ASSERT_TRUE(editor->splitSelectedAtPlayhead());
    ASSERT_EQ(doc().events().size(), 3);
    EXPECT_EQ(doc().events()[0].id(), "a");
    EXPECT_EQ(doc().events()[0].end(), 2010ms);
    EXPECT_EQ(doc().events()[1].start(), 2010ms);
    EXPECT_EQ(doc().events()[1].end(), 3000ms);
    EXPECT_EQ(doc().events()[2].id(), "b"); // no re-sort after a split
    EXPECT_EQ(editor->state().selectedIds, QStringList{doc().events()[1].id()});
    EXPECT_EQ(history.state().present.label, "split");

    // The second half starts at 2010 ms; a refused split returns false and changes nothing.
    editor->setPlayhead(2100ms); // 90 ms into the second half
    EXPECT_FALSE(editor->splitSelectedAtPlayhead());
    editor->selectAll();
    editor->setPlayhead(2500ms);
    EXPECT_FALSE(editor->splitSelectedAtPlayhead()); // more than one selected
}

// A -49 ms shift changes nothing and records no history entry. The -500 ms shift moves a from 300
// ms to 0 ms and keeps its 1000 ms length instead of going below zero.
TEST_F(EditorEdits, ShiftHoldsLinesAtZeroAndIgnoresTinyDeltas)
{
    start({makeLine(300ms, 1300ms, "a"), makeLine(2000ms, 2500ms, "b")});
    editor->select("a");
    const auto before = editor->state().document;
    editor->shiftSelected(-49ms);
    EXPECT_EQ(editor->state().document, before);
    EXPECT_FALSE(history.state().canUndo());

    editor->shiftSelected(-500ms);
    EXPECT_EQ(line("a").start(), 0ms);
    EXPECT_EQ(line("a").end(), 1000ms);
    EXPECT_EQ(history.state().present.label, "shift");

    // The +2500 ms shift takes a from 0 ms to 2500 ms, after b's 2000 ms start, so the list is
    // re-sorted.
    editor->shiftSelected(2500ms); // passes b: order follows
    EXPECT_EQ(idsOf(doc()), (QStringList{"b", "a"}));
    EXPECT_EQ(line("a").start(), 2500ms);

    // From 2000 ms, -2150 ms would go below zero, so b is held at 0 ms and keeps its 500 ms
    // length; an unknown id is ignored.
    editor->shiftEvent("b", -2150ms);
    EXPECT_EQ(line("b").start(), 0ms);
    EXPECT_EQ(line("b").end(), 500ms);
    editor->shiftEvent("missing", 1000ms);
    EXPECT_EQ(doc().events().size(), 2);
}

// Rows run in order on the same line, each starting from the last row's result. An end at 5194 ms
// leaves 194 ms and is refused, while 5195 ms is accepted and stored as 5200 ms. Moving the start
// to 5010 ms would leave 190 ms and is refused, and 1000 ms is accepted.
TEST_F(EditorEdits, EdgeToPlayheadRefusesLinesShorterThanTwoHundredMs)
{
    start({makeLine(5000ms, 8000ms, "a")});
    editor->select("a");
    const struct
    {
        SubtitleEdge edge;
        Microseconds playhead;
        bool ok;
        AssTime start, end;
    } cases[] = {
        {SubtitleEdge::end, Microseconds(5'194'000), false, 5000ms, 8000ms},
        {SubtitleEdge::end, 4000ms, false, 5000ms, 8000ms},
        {SubtitleEdge::end, Microseconds(5'195'000), true, 5000ms, 5200ms},
        {SubtitleEdge::start, 5010ms, false, 5000ms, 5200ms},
        {SubtitleEdge::start, 1000ms, true, 1000ms, 5200ms},
    };
    for (const auto &c : cases) {
        // Cleared each round so that a status message can only come from this row's refusal.
        editor->clearStatus();
        editor->setPlayhead(c.playhead);
        EXPECT_EQ(editor->setSelectedEdgeToPlayhead(c.edge), c.ok) << c.playhead.count();
        EXPECT_EQ(line("a").start(), c.start);
        EXPECT_EQ(line("a").end(), c.end);
        EXPECT_EQ(editor->state().statusMessage.has_value(), !c.ok);
    }
    EXPECT_EQ(editor->state().statusMessage, std::nullopt);
    EXPECT_EQ(history.state().present.label, "edge:start");
    editor->setPlayhead(500ms);
    // A refusal replaces an earlier status message with its own explanation.
    editor->setStatus("x");
    editor->setSelectedEdgeToPlayhead(SubtitleEdge::end);
    EXPECT_EQ(test::shown(editor->state().statusMessage),
              "Not changed: the subtitle would be shorter than 200 ms or end before it starts");
}

// The selected group a and b spans 1000 to 5000 ms, so the copies move by 4000 ms: a's copy runs
// 5000 to 6000 ms and b's 8000 to 9000 ms. Only the copies end up selected, and the list stays
// sorted by start.
TEST_F(EditorEdits, DuplicateRepeatsTheGroupRightAfterItself)
{
    start({makeLine(1000ms, 2000ms, "a"),
           makeLine(4000ms, 5000ms, "b"),
           makeLine(6000ms, 7000ms, "c")});
    editor->select("b");
    editor->addToSelection("a");
    editor->duplicateSelected();
    ASSERT_EQ(doc().events().size(), 5);
    const QStringList copies = editor->state().selectedIds;
    ASSERT_EQ(copies.size(), 2);
    const AssEvent first = line(copies[0]), second = line(copies[1]);
    EXPECT_EQ(first.start(), 5000ms);
    EXPECT_EQ(first.end(), 6000ms);
    EXPECT_EQ(first.text(), "a");
    EXPECT_EQ(second.start(), 8000ms);
    EXPECT_EQ(second.end(), 9000ms);
    EXPECT_FALSE(copies.contains("a") || copies.contains("b"));
    EXPECT_TRUE(std::is_sorted(
        doc().events().cbegin(), doc().events().cend(), [](const AssEvent &x, const AssEvent &y) {
            return x.start() < y.start();
        }));
}

TEST_F(EditorEdits, AddDeleteReorderAndClear)
{
    start({makeLine(0ms, 1000ms, "A"),
           makeLine(1000ms, 2000ms, "B"),
           makeLine(2000ms, 3000ms, "C"),
           makeLine(3000ms, 4000ms, "D")});
    // Moving from 0 to 3 places A before D, the item that was at index 3, giving B C A D.
    editor->reorderEvents(0, 3);
    EXPECT_EQ(idsOf(doc()), (QStringList{"B", "C", "A", "D"}));
    editor->reorderEvents(3, 0);
    EXPECT_EQ(idsOf(doc()), (QStringList{"D", "B", "C", "A"}));

    editor->setPlayhead(5000ms);
    editor->addSubtitle();
    const QString added = editor->state().selectedIds.value(0);
    EXPECT_EQ(line(added).start(), 5000ms);
    EXPECT_EQ(line(added).end(), 7000ms);
    EXPECT_EQ(line(added).text(), "New subtitle");
    EXPECT_EQ(editor->state().selectedIds.size(), 1);

    editor->select("B");
    editor->addToSelection(added);
    editor->deleteSelected();
    EXPECT_EQ(idsOf(doc()), (QStringList{"A", "C", "D"})); // adding sorted the reordered list
    EXPECT_TRUE(editor->state().selectedIds.isEmpty());

    // clearAll leaves one Default style and language en, but the playhead and zoom stay as they
    // were.
    editor->setZoom(120);
    editor->clearAll();
    EXPECT_TRUE(doc().events().isEmpty());
    EXPECT_EQ(doc().styles().names(), QStringList{"Default"});
    EXPECT_EQ(doc().info().language, "en");
    EXPECT_EQ(editor->state().playhead, 5000ms);
    EXPECT_EQ(editor->state().timelinePxPerSecond, 120);
    EXPECT_EQ(history.state().present.label, "clear");
}

// Moving a's start to 4500 ms places it after c. A text-only change leaves the order alone.
// Unknown ids, alone or in a batch, leave the document unchanged.
TEST_F(EditorEdits, UpdateEventMovesOnlyWhenStartChangesAndIgnoresUnknownIds)
{
    start(
        {makeLine(0ms, 1000ms, "a"), makeLine(2000ms, 3000ms, "b"), makeLine(4000ms, 5000ms, "c")});
    editor->updateEvent("a", line("a").copyWith({.start = 4500ms, .end = 6000ms}));
    EXPECT_EQ(idsOf(doc()), (QStringList{"b", "c", "a"}));
    editor->updateEvent("b", line("b").copyWith({.text = "changed"}));
    EXPECT_EQ(idsOf(doc()), (QStringList{"b", "c", "a"}));
    // Lines sharing a start: the one with the id changes, whatever its place.
    editor->updateEvent("c", line("c").copyWith({.start = 2000ms, .end = 2500ms}));
    editor->updateEvent("b", line("b").copyWith({.text = "only b"}));
    editor->updateEvent("c", line("c").copyWith({.text = "only c"}));
    EXPECT_EQ(line("b").text(), "only b");
    EXPECT_EQ(line("c").text(), "only c");
    const auto before = editor->state().document;
    editor->updateEvent("zzz", makeLine(0ms, 1ms, "zzz"));
    editor->updateEvents({{"zzz", makeLine(0ms, 1ms, "zzz")}}, "x");
    EXPECT_EQ(editor->state().document, before);
}

// Seed 7 makes every round reproducible. Starts are multiples of 100 ms below 10 s, and about one
// line in five gets a new start. Only starts are compared, because lines with equal starts may
// legally sit in either order.
TEST(EventOrder, PlacingMovedLinesMatchesAFullSort)
{
    QRandomGenerator random(7);
    for (int round = 0; round < 50; ++round) {
        AssEventList events;
        for (int i = 0; i < 60; ++i) {
            const AssTime s(random.bounded(100) * 100);
            events.append(makeLine(s, s + 500ms, QString::number(i)));
        }
        sortEventsByStart(events);
        QList<qsizetype> moved;
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (random.bounded(5) == 0) {
                const AssTime s(random.bounded(100) * 100);
                events.replace(i, events[i].copyWith({.start = s, .end = s + 500ms}));
                moved.append(i);
            }
        }
        AssEventList expected = events;
        sortEventsByStart(expected);
        placeMovedEvents(events, moved);
        ASSERT_EQ(events.size(), expected.size());
        for (qsizetype i = 0; i < events.size(); ++i)
            ASSERT_EQ(events[i].start(), expected[i].start()) << round << " " << i;
    }
}

// Reports a fixed locale name while returning English texts, so only the locale-to-language
// mapping varies between rows.
class FixedLocaleTexts final : public EditorTexts
{
public:
    explicit FixedLocaleTexts(QString locale)
        : m_locale(std::move(locale))
    {}
    QString localeName() const override { return m_locale; }
    QString text(const char *key) const override { return m_english.text(key); }
    QString text(const char *key, const QString &a) const override
    {
        return m_english.text(key, a);
    }
    QString plural(const char *key, qint64 n) const override { return m_english.plural(key, n); }

private:
    QString m_locale;
    LocalizedEditorTexts m_english{englishAppLocalizations()};
};

TEST(EditorStart, DemoDocumentAndUiLanguage)
{
    const struct
    {
        const char *locale;
        const char *language;
    } cases[]
        = {{"zh_Hant", "zh-Hant"}, {"es_419", "es"}, {"tr", "tr"}, {"pt-BR", "pt"}, {"en", "en"}};
    for (const auto &c : cases) {
        ManualTimers timers;
        HistoryController history(timers);
        FixedLocaleTexts texts(QString::fromLatin1(c.locale));
        EditorController editor({.timers = &timers, .history = &history, .texts = &texts});
        EXPECT_EQ(editor.uiLanguage(), c.language);
        EXPECT_EQ(editor.state().document->info().language, c.language);
    }
    // Without a texts service the editor still builds the three-line demo; the init history entry
    // appears only after pending events run.
    ManualTimers timers;
    HistoryController history(timers);
    EditorController editor({.timers = &timers, .history = &history});
    const AssDocument &demo = *editor.state().document;
    ASSERT_EQ(demo.events().size(), 3);
    EXPECT_EQ(demo.styles().find("Default")->outline, 3);
    EXPECT_EQ(demo.events()[1].text(), "Edit your subtitle here \\N Second line");
    EXPECT_EQ(demo.events()[2].text(),
              "{\\c&H00FFFF00&}Colorful {\\c&H00FF00FF&}and {\\c&H00FFFFFF&}mixed");
    EXPECT_EQ(demo.events()[0].end(), 3500ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(history.state().present.label, "init");
    EXPECT_EQ(history.state().present.document->events().size(), 3);
}

} // namespace
} // namespace kolvane::testing

namespace kolvane::testing {
namespace {

TEST(EditorStart, TextsComeFromTheCurrentTable)
{
    AppLocalizations table = lookupAppLocalizations(AppLocale::fromTag(u"es-419"));
    // The lambda captures table by reference, so reassigning table below changes the texts the
    // editor gets from then on.
    LocalizedEditorTexts texts([&] { return table; });
    ManualTimers timers;
    HistoryController history(timers);
    EditorController editor({.timers = &timers, .history = &history, .texts = &texts});
    EXPECT_EQ(editor.uiLanguage(), "es");
    EXPECT_EQ(editor.state().document->info().language, "es");
    const QString welcome = editor.state().document->events()[0].text();
    EXPECT_FALSE(welcome.endsWith("Welcome to Kolvane!")) << welcome.toStdString();

    // After the switch to English, the newly added line gets the English default text.
    table = lookupAppLocalizations(AppLocale::fromTag(u"en"));
    editor.addSubtitle();
    const QString added = editor.state().selectedIds.value(0);
    for (const AssEvent &line : editor.state().document->events()) {
        if (line.id() == added) {
            EXPECT_EQ(line.text(), "New subtitle");
        }
    }
    EXPECT_EQ(texts.plural("repairedTransitions", 1), "Repaired 1 old transition line");
    EXPECT_EQ(texts.plural("repairedTransitions", 3), "Repaired 3 old transition lines");
}

} // namespace
} // namespace kolvane::testing
