#pragma once

#include <QHash>
#include <QString>

class QApplication;

namespace kolvane {

// Inter draws Latin, Greek and Cyrillic only. The Noto faces shipped for
// subtitles draw the other scripts of the interface languages, so a machine
// without system fonts for Thai, Devanagari, Arabic or Han still shows every
// table and the language picker's native names. The program's providers own
// the one instance; the faces it registers stay for the whole run.
class UiScriptFonts
{
public:
    // Registers the small faces now and the language's own Han face when it
    // needs one; the other Han faces wait for loadRest().
    void loadFor(QApplication &app, const QString &shippedDir, const QString &localeName);
    // The remaining faces (the language picker names every language).
    void loadRest(QApplication &app, const QString &shippedDir);
    // Puts the Han face of `localeName` first: one character is drawn
    // differently in Japanese, Korean and the two Chinese scripts.
    void applyOrder(QApplication &app, const QString &localeName);

private:
    void load(const QString &shippedDir, const char *file);

    QHash<QString, QString> m_families; // by file; empty when the file did not load
    QString m_orderedFor;               // the interface language of the last order
};

} // namespace kolvane
