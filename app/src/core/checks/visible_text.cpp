#include "core/checks/visible_text.h"

#include <QTextBoundaryFinder>

namespace kolvane {
namespace {

// The drawing level a block leaves in force: the last \pN inside it.
int drawingLevelAfter(QStringView block, int level)
{
    for (qsizetype i = 0; i + 1 < block.size(); ++i) {
        if (block[i] != u'\\' || block[i + 1] != u'p')
            continue;
        qsizetype j = i + 2;
        int value = 0;
        bool digits = false;
        while (j < block.size() && block[j].isDigit()) {
            value = value * 10 + block[j].digitValue();
            digits = true;
            ++j;
        }
        // "\pos", "\pbo" are other tags.
        if (digits)
            level = value;
    }
    return level;
}

int graphemes(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Plain ASCII is one grapheme per character except CR LF; skip the finder.
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80 || c == u'\r') {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return int(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

VisibleText measureVisibleText(QStringView text)
{
    VisibleText result;
    QString line;
    auto endLine = [&] {
        const int n = graphemes(line.trimmed()); // edge spaces are not seen
        if (n > 0) {
            result.characters += n;
            result.longestLine = std::max(result.longestLine, n);
            ++result.lines;
        }
        line.clear();
    };
    int drawing = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 1);
            if (close >= 0) {
                drawing = drawingLevelAfter(text.mid(i + 1, close - i - 1), drawing);
                i = close;
                continue;
            }
        }
        if (c == u'\n') {
            endLine();
            continue;
        }
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'N' || next == u'n') {
                endLine();
                ++i;
                continue;
            }
            if (next == u'h') {
                if (drawing == 0)
                    line.append(u' ');
                ++i;
                continue;
            }
        }
        if (drawing == 0 && c != u'\r')
            line.append(c);
    }
    endLine();
    return result;
}

} // namespace kolvane
