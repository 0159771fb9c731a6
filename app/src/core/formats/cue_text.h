#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

// What the simple cue formats can say about a run of text.
struct CueStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<ArgbColor> colour{}; // a primary colour override in force
    friend bool operator==(const CueStyle &, const CueStyle &) = default;
};

struct CueRun
{
    QString text; // never empty, no line breaks
    CueStyle style;
};

// An event's text as the cue formats see it: lines of styled runs (hard
// breaks split lines, "\h" is a no-break space, a soft break "\n" is a space
// unless the script wraps only at breaks), and where the line stands.
// Lines without visible text are left out, since a blank line would end the
// cue in both formats. Transition tags the editor generated are not part of
// the text, and neither is any tag the formats cannot say.
struct CueText
{
    QList<QList<CueRun>> lines;
    int alignment = 2; // numeric keypad, as \an
};

[[nodiscard]] CueText cueTextOf(const AssEvent &event, const AssDocument &document);

struct Cue
{
    AssTime start{0};
    AssTime end{0};
    CueText text;
};

// The lines a cue file can show, in start order: comment lines and lines
// without visible text are left out.
[[nodiscard]] QList<Cue> cuesOf(const AssDocument &document);

// One markup element of a cue format.
struct CueTag
{
    enum Kind { colour, bold, italic, underline, strikeOut };
    Kind kind = bold;
    ArgbColor rgb{};
    friend bool operator==(const CueTag &, const CueTag &) = default;
};

// How a format spells its markup.
struct CueMarkup
{
    QString (*open)(const CueTag &tag);
    QString (*close)(const CueTag &tag);
    QString (*escape)(QStringView text);
};

// The lines joined with line feeds, with tags properly nested: a change in
// the middle closes only the tags it must and opens them again.
[[nodiscard]] QString renderCueText(const CueText &text, const CueMarkup &markup);

} // namespace kolvane
