#pragma once

#include "core/ass/ass_model.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace kolvane {

class EditorController;
class TimerHandle;

// The offer to take back the step just made, as the delete bar shows it. A
// plain undo would revert whatever step came last, so the offer stands only
// while that step's result is still what the editor shows, and for at most
// kLifetime. Then it withdraws: it emits withdrawn() and deletes itself
// later, which takes down a bar bound to it.
class UndoOffer : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLifetime{10'000};

    // Made right after the step is committed; the editor is its Qt parent.
    explicit UndoOffer(EditorController &editor);
    ~UndoOffer() override;

    [[nodiscard]] bool stands() const { return m_stands; }
    // Undoes exactly that step while the offer stands; otherwise nothing.
    bool undo();

signals:
    void withdrawn();

private:
    void follow();
    void withdraw();

    EditorController &m_editor;
    std::shared_ptr<const AssDocument> m_result;
    std::unique_ptr<TimerHandle> m_expiry;
    bool m_stands = true;
};

} // namespace kolvane
