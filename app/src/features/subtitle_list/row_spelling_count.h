#pragma once

#include <QRect>
#include <Qt>

class QFont;
class QPainter;

namespace kolvane {

class SpellingService;
class SubtitleListWidget;

// Gives the list's rows the count of their misspelt words and repaints the
// rows on screen whenever a check ends.
void watchSpellingCounts(SubtitleListWidget &list, SpellingService &spelling);

// The small count above a row's edit button: a red pill with the number of
// misspelt words. `area` is where it may go; it is placed at the row's end.
void paintSpellingCount(QPainter &painter,
                        const QRect &area,
                        Qt::LayoutDirection direction,
                        const QFont &font,
                        int count);

} // namespace kolvane
