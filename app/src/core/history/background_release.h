#pragma once

#include "core/ass/ass_model.h"
#include "core/background/background_pool.h"

#include <memory>

namespace kolvane {

// Drops a reference to a document. When it was the last one and the document
// is large, the lines are freed on `pool`: freeing 100,000 lines costs about
// a millisecond, paid on every keystroke of a debounced edit. Documents are
// immutable and their parts reference-counted atomically, so the last owner
// may be on any thread.
void releaseInBackground(BackgroundPool &pool, std::shared_ptr<const AssDocument> document);

} // namespace kolvane
