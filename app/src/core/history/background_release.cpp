#include "core/history/background_release.h"

namespace kolvane {
namespace {

// Below this a document is freed in place: cheaper than a hand-off.
constexpr qsizetype kLargeDocument = 4096;

} // namespace

void releaseInBackground(BackgroundPool &pool, std::shared_ptr<const AssDocument> document)
{
    // Only the last owner of the lines pays for freeing them; a document
    // sharing its lines with another (an undo snapshot) is cheap to drop.
    if (!document || document.use_count() > 1 || document->events().ownedLines() < kLargeDocument)
        return;
    pool.start([document = std::move(document)]() mutable { document.reset(); });
}

} // namespace kolvane
