#pragma once

#include <QString>

namespace kolvane {

struct WebVttCueText
{
    QString assText; // line breaks as "\N"
    QString voice;   // the first <v> annotation, for the line's name
};

// WebVTT cue text as ASS text: <i>, <b>, <u> become override tags, <c> with a
// default colour class (or one of our own rgb_RRGGBB and strike classes) a
// colour or strike-out, character references their characters; voice,
// language, ruby and timestamp tags are dropped with their text kept. Tags
// left open are closed at the end; anything else in angle brackets stays
// text.
[[nodiscard]] WebVttCueText webVttCueTextToAss(QStringView text);

} // namespace kolvane
