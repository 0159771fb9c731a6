#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;

namespace kolvane {

// One of the two themes. Colours follow a Material 3 scheme grown from the
// violet seed; the program always shows the dark one.
struct AppThemeData
{
    bool dark = true;
    QColor seed;
    QColor background;      // page background
    QColor surface;         // cards, bars
    QColor surfaceHigh;     // raised controls
    QColor primary;
    QColor onPrimary;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor outline;
    QColor error;
    QColor warning;         // marks that need a look but block nothing
    QColor sampleTile;      // behind style samples: light and dark text both read
    QColor sampleTileHover;
    int cardRadius = 16;
    int filledButtonRadius = 20;
    QFont font;

    [[nodiscard]] QPalette palette() const;
    [[nodiscard]] QString styleSheet() const;
};

class AppTheme
{
public:
    static constexpr QRgb kSeed = 0xFF6C5CE7;
    static constexpr QRgb kDarkBackground = 0xFF0F0F12;

    static const AppThemeData &dark();
    static const AppThemeData &light();

    // Loads the shipped Inter files. Returns the family name, or an empty
    // text when they are missing (the platform's UI font is used then).
    static QString loadShippedUiFont();

    // Fusion style, palette, stylesheet and font of `theme` on the whole app.
    static void apply(QApplication &app, const AppThemeData &theme);
};

} // namespace kolvane
