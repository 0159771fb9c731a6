#pragma once

#include <QList>
#include <QString>

namespace kolvane {

// A line's text with its override blocks taken out, so that the user can edit
// the readable text while the blocks keep their places. Positions are UTF-16
// code units, the unit of a text field's caret.
class HiddenTags
{
public:
    struct Block
    {
        qsizetype at = 0; // position in plain()
        QString block;    // braces included
        bool operator==(const Block &) const = default;
    };

    HiddenTags() = default;

    [[nodiscard]] static HiddenTags of(const QString &fullText);

    [[nodiscard]] const QString &plain() const { return m_plain; }
    [[nodiscard]] const QList<Block> &blocks() const { return m_blocks; }

    // The full text: plain() with every block put back where it stood.
    [[nodiscard]] QString raw() const { return joined(m_plain, m_blocks); }
    // `plain` with `blocks` put in at their places, in their order.
    [[nodiscard]] static QString joined(const QString &plain, const QList<Block> &blocks);

    // A position in the full text to the position in plain(); a position
    // inside a block maps to where that block stands.
    [[nodiscard]] qsizetype plainOffset(qsizetype rawPos) const;

    // A position in plain() to the full text. Where blocks stand, `afterBlocks`
    // picks the side: after them for a caret or a selection start, before
    // them for a selection end.
    [[nodiscard]] qsizetype rawOffset(qsizetype plainPos, bool afterBlocks = true) const;

    // The model after the user turned plain() into `newPlain`, leaving the
    // caret at `caret`. Blocks inside replaced text move to where the
    // replacement starts, so none is ever lost.
    [[nodiscard]] HiddenTags edit(const QString &newPlain, qsizetype caret) const;

private:
    HiddenTags(QString plain, QList<Block> blocks);

    QString m_plain;
    QList<Block> m_blocks;
};

} // namespace kolvane
