#include "core/checks/visible_text.h"

#include <QTextBoundaryFinder>
#include <QVarLengthArray>

#include <algorithm>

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

// Characters that never join their neighbours into one grapheme: Latin,
// Greek, Cyrillic, common punctuation, kana, CJK ideographs, Hangul
// syllables. Text made only of these needs no boundary analysis.
bool standsAlone(char16_t c)
{
    if (c < 0x300)
        return c != u'\r';
    return (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x482) || (c >= 0x48A && c <= 0x52F)
           || (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E)
           || (c >= 0x3000 && c <= 0x3029) || (c >= 0x3030 && c <= 0x3098)
           || (c >= 0x309B && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)
           || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xFF01 && c <= 0xFF9D);
}

// Hangul jamo build syllables by rules of their own: left to the finder.
bool isJamo(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0xA960 && c <= 0xA97F)
           || (c >= 0xD7B0 && c <= 0xD7FF);
}

// Whether `c` joins the grapheme before it: marks, joiners, emoji modifiers,
// variation selectors and tags, and the Thai and Lao vowels that take the
// place of a mark.
bool extends(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        break;
    }
    return c == 0x200D || c == 0x0E33 || c == 0x0EB3 || (c >= 0x1F3FB && c <= 0x1F3FF)
           || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F)
           || (c >= 0xE0100 && c <= 0xE01EF);
}

int graphemes(QStringView text)
{
    if (text.isEmpty())
        return 0;
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return standsAlone(c.unicode()); }))
        return int(text.size());
    // The common rules by hand: a boundary analysis of the whole line (words,
    // sentences, Thai dictionary breaks) costs ten times more than counting.
    int count = 0;
    bool afterJoiner = false;
    bool openFlag = false; // a regional indicator waiting for its pair
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (isJamo(c)) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
            int found = 0;
            while (finder.toNextBoundary() > 0)
                ++found;
            return found;
        }
        const bool flag = c >= 0x1F1E6 && c <= 0x1F1FF;
        if (count > 0 && (extends(c) || afterJoiner || (flag && openFlag))) {
            afterJoiner = c == 0x200D;
            openFlag = false;
            continue;
        }
        ++count;
        afterJoiner = false;
        openFlag = flag;
    }
    return count;
}

} // namespace

VisibleText measureVisibleText(QStringView text)
{
    VisibleText result;
    // On the stack for usual lines (this runs for every line of an opened
    // file); visible characters never outnumber the text's.
    QVarLengthArray<QChar, 256> buffer(text.size());
    QChar *line = buffer.data();
    qsizetype length = 0;
    bool simple = true; // only characters that are a grapheme each
    auto endLine = [&] {
        const QStringView seen = QStringView(line, length).trimmed(); // edge spaces are not seen
        const int n = simple ? int(seen.size()) : graphemes(seen);
        if (n > 0) {
            result.characters += n;
            result.longestLine = std::max(result.longestLine, n);
            ++result.lines;
        }
        length = 0;
        simple = true;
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
                    line[length++] = QChar(u' ');
                ++i;
                continue;
            }
        }
        if (drawing == 0 && c != u'\r') {
            line[length++] = c;
            simple = simple && standsAlone(c.unicode());
        }
    }
    endLine();
    return result;
}

} // namespace kolvane
