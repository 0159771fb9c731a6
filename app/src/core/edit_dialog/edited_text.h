#pragma once

#include "core/ass/ass_hidden_tags.h"
#include "core/ass/ass_model.h"

#include <QString>

#include <optional>
#include <utility>

namespace kolvane {

// What the text field should show: its text and where the caret goes.
struct ShownText
{
    QString text;
    qsizetype caret = 0;
    bool operator==(const ShownText &) const = default;
};

// The tags the edit dialog's toolbar wraps around the selection.
namespace edit_tags {
inline constexpr auto kBold = u"{\\b1}";
inline constexpr auto kOutline = u"{\\bord3\\3c&H00000000&}";
inline constexpr auto kShadow = u"{\\shad2\\4c&H80000000&}";
inline constexpr auto kReset = u"{\\r}";
// "\c" with the colour and, unless it is opaque, "\1a" with its alpha.
[[nodiscard]] QString colour(ArgbColor colour);
// Nothing for a family that no "\fn" tag can carry.
[[nodiscard]] std::optional<QString> font(const QString &family);
} // namespace edit_tags

// The text being edited in the edit dialog, shown either in full or with its
// override blocks hidden. The field only ever sees shown() text; raw() is what
// gets saved. Positions are the field's caret units; -1 means "no valid
// selection".
class EditedText
{
public:
    EditedText(const QString &raw, bool hidden);

    [[nodiscard]] bool hidden() const { return m_tags.has_value(); }
    [[nodiscard]] QString raw() const;
    [[nodiscard]] const ShownText &shown() const { return m_shown; }

    // The user changed the field to `text`, leaving the caret at `caret`.
    void typed(const QString &text, qsizetype caret);

    // Switches the mode, keeping the caret on the same character.
    const ShownText &setHidden(bool hidden, qsizetype fieldCaret);

    // Wraps the selection in `tag` and a style reset; a bare caret gets the
    // tag alone. The caret ends after everything inserted.
    const ShownText &insertTag(const QString &tag, qsizetype selStart, qsizetype selEnd);

    // Bold, italic or underline ('b', 'i', 'u') for the selection: wraps it
    // in "{\b1}" and "{\b0}", or takes those away when they already wrap
    // it (the tags just outside the selection, or its own ends). A bare
    // caret gets the opening tag alone. The caret ends after the selection.
    const ShownText &toggleFormat(char16_t letter, qsizetype selStart, qsizetype selEnd);

private:
    // The selection as raw offsets: after the tag blocks at its start,
    // before those at its end.
    [[nodiscard]] std::pair<qsizetype, qsizetype> rawSelection(qsizetype selStart,
                                                               qsizetype selEnd) const;
    void show(const QString &raw, qsizetype rawCaret, bool hidden);
    [[nodiscard]] qsizetype rawCaret(qsizetype fieldPos, bool afterBlocks = true) const;

    std::optional<HiddenTags> m_tags; // present exactly while tags are hidden
    ShownText m_shown;
};

} // namespace kolvane
