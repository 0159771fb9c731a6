/*
 * Splits a subtitle line into plain text and the override blocks the pattern finds, each block
 * kept with the plain offset it sat at. joined() rebuilds the full text, plainOffset and rawOffset
 * convert caret positions between the two forms, and edit() carries the blocks across a change to
 * the plain text so they stay near where they were.
 */
#include "core/ass/ass_hidden_tags.h"

#include "core/ass/override_blocks.h"

#include <algorithm>

namespace kolvane {

HiddenTags::HiddenTags(QString plain, QList<Block> blocks)
    : m_plain(std::move(plain))
    , m_blocks(std::move(blocks))
{}

HiddenTags HiddenTags::of(const QString &fullText)
{
    QString plain;
    QList<Block> blocks;
    qsizetype last = 0;
    auto it = overrideBlockPattern().globalMatch(fullText);
    while (it.hasNext()) {
        const auto m = it.next();
        plain += QStringView(fullText).mid(last, m.capturedStart() - last);
        // The offset is the length of plain so far, so adjacent blocks share one offset and keep
        // their order.
        blocks.append({plain.size(), m.captured()});
        last = m.capturedEnd();
    }
    plain += QStringView(fullText).mid(last);
    return HiddenTags(std::move(plain), std::move(blocks));
}

QString HiddenTags::joined(const QString &plain, const QList<Block> &blocks)
{
    QString out;
    qsizetype last = 0;
    for (const Block &b : blocks) {
        // Clamping keeps the offsets non-decreasing and within the text; blocks past the end land
        // after it.
        const qsizetype at = std::clamp(b.at, last, plain.size());
        out += QStringView(plain).mid(last, at - last);
        out += b.block;
        last = at;
    }
    out += QStringView(plain).mid(last);
    return out;
}

qsizetype HiddenTags::plainOffset(qsizetype rawPos) const
{
    qsizetype passed = 0;
    for (const Block &b : m_blocks) {
        // passed sums the earlier block lengths, so b.at + passed is where this block starts in
        // the raw text; a position at or before that start lies in plain text.
        if (b.at + passed >= rawPos)
            break;
        // A position inside a block maps to the block's plain offset: in "a{\b1}b", raw 3 gives 1,
        // and raw 6, the b, gives 6 - 5 = 1.
        if (rawPos < b.at + passed + b.block.size())
            return b.at;
        passed += b.block.size();
    }
    return std::max<qsizetype>(rawPos - passed, 0);
}

qsizetype HiddenTags::rawOffset(qsizetype plainPos, bool afterBlocks) const
{
    qsizetype r = plainPos;
    for (const Block &b : m_blocks) {
        // afterBlocks picks the side of blocks at the same offset: with "{\b1}" at 1, plain 1 maps
        // to raw 1 before the block or to raw 6 after it.
        if (plainPos < b.at || (!afterBlocks && plainPos == b.at))
            break;
        r += b.block.size();
    }
    return r;
}

namespace {

qsizetype commonPrefix(const QString &a, const QString &b, qsizetype limit)
{
    qsizetype n = 0;
    // The limit passed in keeps the index within both strings.
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

qsizetype commonSuffix(const QString &a, const QString &b, qsizetype limit)
{
    qsizetype n = 0;
    while (n < limit && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

} // namespace

HiddenTags HiddenTags::edit(const QString &newPlain, qsizetype caret) const
{
    const qsizetype oldLen = m_plain.size();
    const qsizetype newLen = newPlain.size();
    const qsizetype shorter = std::min(oldLen, newLen);
    qsizetype prefix = 0;
    qsizetype suffix = 0;
    // With no usable caret, the longest prefix is matched first and the suffix limited to what
    // remains.
    if (caret < 0 || caret > newLen) {
        prefix = commonPrefix(m_plain, newPlain, shorter);
        suffix = commonSuffix(m_plain, newPlain, shorter - prefix);
    } else {
        // The change ends no earlier than the caret: this settles where an
        // insertion into a run of equal characters happened.
        suffix = commonSuffix(m_plain, newPlain, std::min(shorter, newLen - caret));
        prefix = commonPrefix(m_plain, newPlain, shorter - suffix);
    }
    // Blocks move to the prefix end; a block put between the halves of a
    // surrogate pair would corrupt the character.
    if (prefix > 0 && prefix < oldLen && m_plain[prefix - 1].isHighSurrogate())
        --prefix;
    const qsizetype replacedEnd = oldLen - suffix;
    QList<Block> moved;
    moved.reserve(m_blocks.size());
    for (const Block &b : m_blocks) {
        qsizetype at = b.at;
        // Blocks up to the prefix stay, blocks inside the replaced span go to its start, and later
        // blocks shift by the length change: "abcd" to "axd" moves a block at 2 to 1 and one at 3
        // to 2.
        if (at <= prefix)
            at = b.at;
        else if (at < replacedEnd)
            at = prefix;
        else
            at = b.at + (newLen - oldLen);
        moved.append({at, b.block});
    }
    return HiddenTags(newPlain, std::move(moved));
}

} // namespace kolvane
