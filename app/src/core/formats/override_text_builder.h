#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

// Builds a line's ASS text from markup read tag by tag (SubRip, WebVTT).
// Opening and closing tags only change the wanted state; the override block
// is written when text follows, so "<i></i>" leaves nothing behind and
// "<i><b>" gives one block. Whatever is still open at the end is closed
// there. Closing tags without a matching opening tag are ignored.
class OverrideTextBuilder
{
public:
    enum class Switch { bold, italic, underline, strikeOut };

    void open(Switch which);
    void close(Switch which);
    // A colour span; nothing keeps the colour in force, so that its closing
    // tag still pairs with it.
    void pushColour(std::optional<ArgbColor> colour);
    void popColour();
    // Appended as it is (hard breaks as "\N", override blocks included).
    void text(QStringView text);

    // The text, with trailing white space dropped.
    [[nodiscard]] QString finish();

private:
    struct State
    {
        bool switches[4] = {};
        std::optional<ArgbColor> colour;
        friend bool operator==(const State &, const State &) = default;
    };

    [[nodiscard]] State wanted() const;
    void writeChanges(const State &to);

    int m_depth[4] = {};
    QList<std::optional<ArgbColor>> m_colours; // the colour in force after each push
    State m_written;
    QString m_out;
};

// An inline colour override, "\c&HBBGGRR&".
[[nodiscard]] QString assColourTag(ArgbColor colour);

} // namespace kolvane
