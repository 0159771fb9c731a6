#pragma once

// The document the command-line tests render: one line from 1 s to 3.5 s in
// the editor's default style, in a shipped font so that installed fonts do not
// change the picture.
namespace kolvane::test {

inline constexpr char kDocument[]
    = "[Script Info]\nScriptType: v4.00+\nPlayResX: 1920\nPlayResY: 1080\n\n"
      "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
      "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, "
      "Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
      "Style: Default,Arimo,48.0,&H00FFFFFF,&H00FFFFFF,&H00000000,&H7F000000,0,0,0,0,100.0,"
      "100.0,0.0,0.0,1,3.0,2.0,2,20,20,20,1\n\n[Events]\n"
      "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
      "Dialogue: 0,0:00:01.00,0:00:03.50,Default,,0,0,0,,Welcome to Kolvane!\n";

} // namespace kolvane::test
