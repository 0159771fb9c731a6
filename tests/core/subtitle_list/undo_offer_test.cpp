/*
 * Checks the offer made after deleting a line. The fixture deletes "a" from a two-line document,
 * builds an UndoOffer on the editor and counts each withdrawn signal. While the offer stands, undo
 * restores the line. A later add, edit or editor undo withdraws it, and so does its lifetime
 * running out on the fixture's timers; after that its undo returns false and leaves the document
 * as it was. In every case the offer then deletes itself, which gone() observes.
 */
#include "core/subtitle_list/undo_offer.h"

#include "../editor/editor_fixture.h"

#include <QPointer>

#include <functional>

namespace kolvane::testing {
namespace {

// The offer the delete bar makes: "Undo" must take back the delete and never
// a step made after it.
class UndoOfferTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Reset here because the step loop calls SetUp again for each step, and each pass must
        // count only its own withdrawal.
        withdrawals = 0;
        start({makeLine(0ms, 1000ms, "a"), makeLine(1000ms, 2000ms, "b")});
        editor->select("a");
        editor->deleteSelected();
        offer = new UndoOffer(*editor);
        QObject::connect(offer, &UndoOffer::withdrawn, [this] { ++withdrawals; });
    }
    // The offer deletes itself later, as the event loop gets to it.
    [[nodiscard]] bool gone()
    {
        // Runs pending deleteLater requests now, so the QPointer becomes null if the offer has
        // scheduled its own deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return offer.isNull();
    }

    QPointer<UndoOffer> offer;
    int withdrawals = 0;
};

TEST_F(UndoOfferTest, UndoTakesBackTheDelete)
{
    editor->clearSelection(); // looking around keeps the offer
    editor->setPlayhead(500ms);
    ASSERT_TRUE(offer->stands());
    EXPECT_TRUE(offer->undo());
    EXPECT_EQ(idsOf(doc()), (QStringList{"a", "b"}));
    EXPECT_EQ(withdrawals, 1);
    EXPECT_TRUE(gone());
}

TEST_F(UndoOfferTest, ALaterStepWithdrawsItAndItsUndoThenChangesNothing)
{
    const struct
    {
        const char *step;
        std::function<void(EditorController &)> run;
    } steps[] = {
        {"add",
         [](EditorController &e) {
             e.addSubtitle();
         }},
        {"edit",
         [](EditorController &e) {
             e.updateEvent("b", makeLine(1000ms, 1500ms, "b"));
         }},
        {"undo",
         [](EditorController &e) {
             e.undo();
         }},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        // Starts from a freshly deleted document with a new offer, so one step never sees another
        // step's changes.
        SetUp();
        s.run(*editor);
        const auto after = editor->state().document;
        EXPECT_EQ(withdrawals, 1);
        ASSERT_FALSE(offer.isNull());
        EXPECT_FALSE(offer->undo());
        EXPECT_EQ(editor->state().document, after);
        EXPECT_TRUE(gone());
    }
}

TEST_F(UndoOfferTest, ItLastsTenSeconds)
{
    timers.advance(UndoOffer::kLifetime - 1ms);
    EXPECT_TRUE(offer->stands());
    timers.advance(1ms);
    EXPECT_EQ(withdrawals, 1);
    EXPECT_FALSE(offer->undo());
    EXPECT_EQ(idsOf(doc()), QStringList{"b"});
    EXPECT_TRUE(gone());
}

} // namespace
} // namespace kolvane::testing
