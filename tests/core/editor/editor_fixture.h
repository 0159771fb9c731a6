/*
 * Shared helpers and a gtest fixture for the editor tests. makeLine builds an event, documentOf
 * wraps events with the info and styles of an empty document, and idsOf lists ids in document
 * order. EditorTest gives the controller manual timers and a history controller through its
 * services. Its start() loads a document and records it as the history's first entry, so undo and
 * the past list have a base to count from.
 */
#pragma once

#include "core/editor/editor_controller.h"
#include "core/history/history_controller.h"
#include "core/timing/timers.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace kolvane::testing {

using namespace std::chrono_literals;

inline AssEvent makeLine(AssTime start, AssTime end, const QString &id, const QString &text = {})
{
    AssEventFields fields;
    fields.id = id;
    fields.start = start;
    fields.end = end;
    // An empty text is replaced by the id, so each line's text differs without passing one.
    fields.text = text.isEmpty() ? id : text;
    return AssEvent(std::move(fields));
}

inline AssDocument documentOf(AssEventList events)
{
    const AssDocument empty = AssDocument::empty();
    return AssDocument(empty.infoPtr(), empty.styles(), std::move(events));
}

inline QStringList idsOf(const AssDocument &document)
{
    QStringList ids;
    for (const AssEvent &line : document.events())
        ids.append(line.id());
    return ids;
}

// An editor on manual timers with no autosave; the start-up tasks have run.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        services.timers = &timers;
        services.history = &history;
        editor = std::make_unique<EditorController>(services);
        QCoreApplication::processEvents();
    }

    // Replaces the document and starts the history there.
    void start(AssEventList events)
    {
        editor->loadDocument(documentOf(std::move(events)));
        history.pushInitial(*editor->state().document, editor->state().videoPath);
    }

    [[nodiscard]] const AssDocument &doc() const { return *editor->state().document; }
    [[nodiscard]] AssEvent line(const QString &id) const
    {
        for (const AssEvent &e : doc().events()) {
            if (e.id() == id)
                return e;
        }
        // A missing id fails the test but lets it continue with a default event, so the checks
        // after it still report their own values.
        ADD_FAILURE() << "no line " << id.toStdString();
        return {};
    }

    ManualTimers timers;
    HistoryController history{timers};
    EditorServices services;
    std::unique_ptr<EditorController> editor;
};

} // namespace kolvane::testing
