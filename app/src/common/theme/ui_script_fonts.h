#pragma once

#include <QString>

class QApplication;

namespace kolvane {

// Inter draws Latin, Greek and Cyrillic only. The Noto faces shipped for
// subtitles draw the other scripts of the interface languages, so a machine
// without system fonts for Thai, Devanagari, Arabic or Han still shows every
// table and the language picker's native names.
class UiScriptFonts
{
public:
    // Registers the small faces now and the language's own Han face when it
    // needs one; the other Han faces wait for loadRest().
    static void loadFor(QApplication &app, const QString &shippedDir, const QString &localeName);
    // The remaining faces (the language picker names every language).
    static void loadRest(QApplication &app, const QString &shippedDir);
    // Puts the Han face of `localeName` first: one character is drawn
    // differently in Japanese, Korean and the two Chinese scripts.
    static void applyOrder(QApplication &app, const QString &localeName);
};

} // namespace kolvane
