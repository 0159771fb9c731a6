#pragma once

#include <QString>

#include <utility>

namespace kolvane::edits {

// `text` cut in two at the word break or hard line break nearest to `share`
// (0..1) of its readable characters, as a split at the playhead divides a
// line: the words said before the cut stay in the first half. A line break
// is preferred over a nearby space, since a two-line subtitle is usually two
// sentences. Override tags at the very start (position, alignment, the
// transition) open both halves; tags inside the text stay where they stand.
// A text with no break inside it goes whole into both halves.
[[nodiscard]] std::pair<QString, QString> splitTextAt(const QString &text, double share);

} // namespace kolvane::edits
