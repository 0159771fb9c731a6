#pragma once

#include "core/ass/ass_model.h"

#include <memory>

namespace kolvane {

// Which document was last opened or saved, so that the editor knows whether
// there are unsaved changes. Documents are immutable and shared: "the same"
// is a pointer comparison. The history keeps its own copy of each step, so
// the save point also remembers the history's copy: undoing back to it makes
// the document unmodified again even though the shown copy is a new one.
class SavePoint
{
public:
    void mark(std::shared_ptr<const AssDocument> shown, std::shared_ptr<const AssDocument> recorded)
    {
        m_shown = std::move(shown);
        m_recorded = std::move(recorded);
    }
    // An undo or redo shows `shown`, a copy of the history's `recorded`.
    void follow(const std::shared_ptr<const AssDocument> &recorded,
                std::shared_ptr<const AssDocument> shown)
    {
        if (recorded && recorded == m_recorded)
            m_shown = std::move(shown);
    }
    [[nodiscard]] bool isModified(const std::shared_ptr<const AssDocument> &shown) const
    {
        return shown != m_shown;
    }

private:
    std::shared_ptr<const AssDocument> m_shown;
    std::shared_ptr<const AssDocument> m_recorded;
};

} // namespace kolvane
