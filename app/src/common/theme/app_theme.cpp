/*
 * Builds the dark and light themes once each as lazily made statics, and turns a theme into a
 * palette and a stylesheet. apply installs these on the whole application together with the Fusion
 * style and the theme font. Both themes share one font, taken from the first family the shipped
 * font files register, or from the application's current font when none loads. The stylesheet
 * fills numbered placeholders from the theme's colours and radii, so the order of the arg values
 * must match those numbers.
 */
#include "common/theme/app_theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

namespace kolvane {
namespace {

QString uiFamily()
{
    // The static makes loading run once, so every theme reuses one registration instead of adding
    // the font files again.
    static const QString family = AppTheme::loadShippedUiFont();
    return family;
}

QFont themeFont()
{
    // Only the family comes from the shipped font; the size is set to 10 points either way.
    QFont f = uiFamily().isEmpty() ? QApplication::font() : QFont(uiFamily());
    f.setPointSizeF(10);
    return f;
}

AppThemeData makeDark()
{
    AppThemeData t;
    t.dark = true;
    t.seed = QColor::fromRgba(AppTheme::kSeed);
    t.background = QColor::fromRgba(AppTheme::kDarkBackground);
    t.surface = QColor(0x1C, 0x1B, 0x22);
    t.surfaceHigh = QColor(0x2A, 0x28, 0x33);
    t.primary = QColor(0xC7, 0xBF, 0xFF);
    t.onPrimary = QColor(0x2D, 0x1B, 0x8E);
    t.onSurface = QColor(0xE6, 0xE1, 0xE9);
    t.onSurfaceVariant = QColor(0xC9, 0xC4, 0xD2);
    t.outline = QColor(0x93, 0x8F, 0x9C);
    t.error = QColor(0xFF, 0xB4, 0xAB);
    t.warning = QColor(0xFF, 0xB7, 0x4D);
    t.sampleTile = QColor(0x3A, 0x38, 0x40);
    t.sampleTileHover = QColor(0x4A, 0x47, 0x52);
    t.font = themeFont();
    return t;
}

AppThemeData makeLight()
{
    AppThemeData t;
    t.dark = false;
    t.seed = QColor::fromRgba(AppTheme::kSeed);
    t.background = QColor(0xFD, 0xF8, 0xFF);
    t.surface = QColor(0xF4, 0xEF, 0xF8);
    t.surfaceHigh = QColor(0xE9, 0xE4, 0xEE);
    t.primary = QColor(0x5A, 0x48, 0xD2);
    t.onPrimary = QColor(0xFF, 0xFF, 0xFF);
    t.onSurface = QColor(0x1C, 0x1B, 0x20);
    t.onSurfaceVariant = QColor(0x47, 0x45, 0x52);
    t.outline = QColor(0x78, 0x75, 0x82);
    t.error = QColor(0xBA, 0x1A, 0x1A);
    t.warning = QColor(0x8A, 0x51, 0x00);
    // The sample tile colours are the same as in the dark theme.
    t.sampleTile = QColor(0x3A, 0x38, 0x40);
    t.sampleTileHover = QColor(0x4A, 0x47, 0x52);
    // Overrides the default filled button radius of 20; the dark theme keeps the default.
    t.filledButtonRadius = 12;
    t.font = themeFont();
    return t;
}

} // namespace

QPalette AppThemeData::palette() const
{
    QPalette p;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, onSurface);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, surfaceHigh);
    p.setColor(QPalette::Text, onSurface);
    p.setColor(QPalette::Button, surfaceHigh);
    p.setColor(QPalette::ButtonText, onSurface);
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, onPrimary);
    p.setColor(QPalette::ToolTipBase, surfaceHigh);
    p.setColor(QPalette::ToolTipText, onSurface);
    p.setColor(QPalette::PlaceholderText, onSurfaceVariant);
    p.setColor(QPalette::Link, primary);
    // Set after the all-group colours above, so the disabled group keeps the outline colour for
    // these three roles instead of being overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, outline);
    p.setColor(QPalette::Disabled, QPalette::WindowText, outline);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, outline);
    return p;
}

// One multi-argument arg call fills %1 to %9 in a single pass; %1, %4, %7, %8 and %9 each appear
// more than once, so, for example, the window and the app bar share the background.
QString AppThemeData::styleSheet() const
{
    // App bars have no elevation and a left-aligned title; cards are rounded.
    return QStringLiteral(
               "QMainWindow, QDialog { background: %1; }"
               "QFrame[card=\"true\"] { background: %2; border-radius: %3px; }"
               "QToolBar#appBar { background: %1; border: none; spacing: 6px; padding: 4px 8px; }"
               "QLabel#appBarTitle { font-size: 16pt; font-weight: 600; }"
               "QPushButton[filled=\"true\"] { background: %4; color: %5; border: none;"
               " border-radius: %6px; padding: 8px 18px; }"
               "QToolTip { background: %7; color: %8; border: 1px solid %9; }"
               "QPushButton[tonal=\"true\"] { background: %7; color: %8; border: none;"
               " border-radius: 18px; padding: 7px 16px; }"
               "QPushButton[tonal=\"true\"]:hover { background: %9; }"
               "#navigationRail QToolButton, #bottomNavigation QToolButton { border: none;"
               " border-radius: 12px; padding: 4px 6px; }"
               "#navigationRail QToolButton:checked, #bottomNavigation QToolButton:checked {"
               " background: %7; color: %4; }"
               "QFrame#railDivider, QFrame#appBarDivider { color: %7; }"
               "QToolButton#overflow::menu-indicator { image: none; width: 0px; }")
        .arg(background.name(),
             surface.name(),
             QString::number(cardRadius),
             primary.name(),
             onPrimary.name(),
             QString::number(filledButtonRadius),
             surfaceHigh.name(),
             onSurface.name(),
             outline.name());
}

const AppThemeData &AppTheme::dark()
{
    // Built on first use and kept for the program's life, so callers may hold the returned
    // reference.
    static const AppThemeData t = makeDark();
    return t;
}

const AppThemeData &AppTheme::light()
{
    static const AppThemeData t = makeLight();
    return t;
}

QString AppTheme::loadShippedUiFont()
{
    QString family;
    // Every file is registered, but the family name comes from the first file that loads; later
    // files do not change it.
    for (const char *file :
         {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"}) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/kolvane/fonts/")
                                                         + QLatin1String(file));
        if (id >= 0 && family.isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family;
}

void AppTheme::apply(QApplication &app, const AppThemeData &theme)
{
    // The style is set first, and palette, font and stylesheet follow it.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(theme.palette());
    app.setFont(theme.font);
    app.setStyleSheet(theme.styleSheet());
}

} // namespace kolvane
