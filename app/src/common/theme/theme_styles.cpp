/*
 * Maps each ThemeStyle to a widget-local stylesheet built from the dark theme, and applies it
 * together with a palette change for warning text. The lookup tries four groups in turn: pane,
 * list, video and dialog. Each group returns an empty sheet for styles it does not know, so the
 * first non-empty sheet wins. A style that no group knows gets an empty sheet, which clears any
 * earlier local sheet. applyThemeStyle records the style it set in a dynamic property on the
 * widget, and that record is what lets a later call undo the warning palette.
 */
#include "common/theme/theme_styles.h"

#include "common/theme/app_theme.h"

#include <QVariant>
#include <QWidget>

namespace kolvane {
namespace {

// The widget's current look, so that a new one can undo a palette change.
constexpr char kStyleProperty[] = "kvThemeStyle";

QString scrollBarsSheet()
{
    // Bars are 6 pixels thick with rounded handles; the add and sub lines are zeroed so no arrow
    // buttons show.
    return QStringLiteral(
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 2px; }"
        "QScrollBar:horizontal { height: 6px; background: transparent; margin: 1px 0; }"
        "QScrollBar::handle { background: rgba(255, 255, 255, 56); border-radius: 2px; }"
        "QScrollBar::handle:vertical { min-height: 24px; }"
        "QScrollBar::handle:horizontal { min-width: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }");
}

QString tabsSheet(const AppThemeData &t)
{
    // Scoped to children of the object named style-tabs; the checked button recolours its already
    // reserved 2-pixel bottom border, so checking a tab does not change its height.
    return QStringLiteral(
               "#style-tabs QPushButton { border: none; border-bottom: 2px solid transparent;"
               " padding: 6px 10px; color: %1; background: transparent; }"
               "#style-tabs QPushButton:checked { color: %2; border-bottom-color: %2; }"
               "#style-tabs QPushButton:focus { background: %3; border-radius: 4px; }")
        .arg(t.onSurfaceVariant.name(), t.primary.name(), t.surfaceHigh.name());
}

QString togglesSheet(const AppThemeData &t)
{
    // Square corners make the buttons read as one joined row; %1 serves both the border and the
    // disabled text.
    return QStringLiteral("#format-toggles QToolButton { border: 1px solid %1; border-radius: 0px;"
                          " min-width: 40px; min-height: 34px; }"
                          "#format-toggles QToolButton:checked { background: %2; color: %3; }"
                          "#format-toggles QToolButton:disabled { color: %1; }")
        .arg(t.outline.name(), t.primary.name(), t.onPrimary.name());
}

QString alignmentMenuSheet(const AppThemeData &t)
{
    return QStringLiteral("#alignment-menu { background: %1; border: 1px solid %2;"
                          " border-radius: 10px; }"
                          "#alignment-menu QToolButton { border-radius: 8px; }"
                          "#alignment-menu QToolButton:checked { background: %3; }")
        .arg(t.surfaceHigh.name(), t.outline.name(), t.primary.name());
}

QString segmentedSheet(const AppThemeData &t)
{
    // Checked buttons take surfaceHigh as background and border, with primary text; focus marks
    // the border in primary. Only the buttons named first and last round their outer corners.
    return QStringLiteral(
               "QPushButton { background: transparent; color: %1; border: 1px solid %2;"
               " padding: 7px 0px; min-width: 0px; }"
               "QPushButton:checked { background: %3; color: %4; border-color: %3; }"
               "QPushButton:focus { border-color: %5; }"
               "QPushButton#first { border-top-left-radius: 8px; border-bottom-left-radius: 8px; }"
               "QPushButton#last { border-top-right-radius: 8px; border-bottom-right-radius: 8px; "
               "}")
        .arg(t.onSurface.name(),
             t.outline.name(),
             t.surfaceHigh.name(),
             t.primary.name(),
             t.primary.name());
}

QString nudgeSheet(const AppThemeData &t)
{
    // Hover uses lighter(115) and pressed uses darker(115) of the seed, so both follow the seed
    // colour.
    return QStringLiteral("QToolButton { background: %1; border: none; border-radius: 8px; }"
                          "QToolButton:hover { background: %2; }"
                          "QToolButton:pressed { background: %3; }")
        .arg(t.seed.name(), t.seed.lighter(115).name(), t.seed.darker(115).name());
}

QString paneSheet(ThemeStyle style, const AppThemeData &t)
{
    switch (style) {
    case ThemeStyle::divider:
        // A bare declaration without a selector applies to the widget itself.
        return QStringLiteral("background: rgba(147, 143, 156, 60);");
    case ThemeStyle::thinScrollBars:
        return scrollBarsSheet();
    case ThemeStyle::styleEditorScroll:
        return QStringLiteral("QScrollArea, #style-editor-content { background: transparent; }");
    case ThemeStyle::countChip:
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px;"
                              " padding: 2px 10px; }")
            .arg(t.primary.name(), t.onPrimary.name());
    case ThemeStyle::compactTonal:
        // Half the height: larger radii are dropped.
        return QStringLiteral("QPushButton { border-radius: 16px; padding: 0 14px; }");
    case ThemeStyle::underlineTabs:
        return tabsSheet(t);
    case ThemeStyle::joinedToggles:
        return togglesSheet(t);
    case ThemeStyle::alignmentMenu:
        return alignmentMenuSheet(t);
    // Returning empty hands the style on to the next group.
    default:
        return {};
    }
}

QString listSheet(ThemeStyle style, const AppThemeData &t)
{
    switch (style) {
    case ThemeStyle::filledButton:
        // The placeholder's transparent background rule reaches its children
        // and would hide the filled look; the button's own rule wins over it.
        // The radius is half the button's height: Qt drops larger ones.
        return QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                              " border-radius: 16px; padding: 8px 18px; }")
            .arg(t.primary.name(), t.onPrimary.name());
    case ThemeStyle::emptyStateTitle:
        return QStringLiteral("color: white;");
    case ThemeStyle::emptyStateMessage:
        return QStringLiteral("color: rgba(255, 255, 255, 138);");
    case ThemeStyle::emptyStateScroll:
        // Scoped: an unscoped rule would also reach the action button.
        return QStringLiteral("#emptyStateScroll, #emptyStateScroll > QWidget,"
                              " #emptyStateContent { background: transparent; }");
    case ThemeStyle::transparentScroll:
        return QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget"
                              " { background: transparent; }");
    default:
        return {};
    }
}

QString videoSheet(ThemeStyle style, const AppThemeData &t)
{
    switch (style) {
    case ThemeStyle::previewBox:
        return QStringLiteral("#edit-preview { background: black; border-radius: 8px; }");
    case ThemeStyle::videoTime:
        return QStringLiteral("QLabel { color: white; background: transparent; }");
    case ThemeStyle::videoPlayButton:
        return QStringLiteral(
            "QToolButton { background: rgba(0, 0, 0, 140); border-radius: 18px; }");
    case ThemeStyle::approximateChip:
        return QStringLiteral("QLabel { color: white; font-size: 11px;"
                              " background: rgba(93, 64, 55, 204);"
                              " border-radius: 10px; padding: 2px 8px; }");
    case ThemeStyle::statusText:
        return QStringLiteral("color: rgba(255, 255, 255, 150);");
    case ThemeStyle::timelineTime:
        return QStringLiteral("color: rgba(255, 255, 255, 179);");
    case ThemeStyle::timelineScroller:
        // A thinner 3-pixel horizontal bar of its own, separate from thinScrollBars, for the
        // timeline strip.
        return QStringLiteral(
            "QScrollArea { background: transparent; }"
            "QScrollBar:horizontal { height: 3px; background: transparent; margin: 0; }"
            "QScrollBar::handle:horizontal { background: rgba(255, 255, 255, 56);"
            " border-radius: 1px; min-width: 24px; }"
            "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }");
    case ThemeStyle::nudgeButton:
        return nudgeSheet(t);
    case ThemeStyle::selectionChip:
        return QStringLiteral("#timeline-selection-chip { background: rgba(255,255,255,20);"
                              " border-radius: 8px; }");
    default:
        return {};
    }
}

QString dialogSheet(ThemeStyle style, const AppThemeData &t)
{
    switch (style) {
    // The bar and the chunk share the 3-pixel radius, so the ends of the fill match the track.
    case ThemeStyle::progressBar:
        return QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                              "QProgressBar::chunk { background: %2; border-radius: 3px; }")
            .arg(t.surfaceHigh.name(), t.primary.name());
    case ThemeStyle::segmentedButtons:
        return segmentedSheet(t);
    case ThemeStyle::fieldError:
        return QStringLiteral("QLineEdit { border: 1px solid %1; }").arg(t.error.name());
    default:
        return {};
    }
}

} // namespace

// The pure lookup for the theme passed in; no widget is touched.
QString themeStyleSheet(ThemeStyle style, const AppThemeData &theme)
{
    // The four groups name disjoint styles, so at most one returns a sheet; warningText is in none
    // and gets an empty sheet.
    for (const auto sheet : {paneSheet, listSheet, videoSheet, dialogSheet}) {
        QString found = sheet(style, theme);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void applyThemeStyle(QWidget &widget, ThemeStyle style)
{
    const AppThemeData &theme = AppTheme::dark();
    // The style last set here, read back from the property; the palette only needs resetting when
    // leaving warningText.
    const auto before = ThemeStyle(widget.property(kStyleProperty).toInt());
    // Without this reset, a widget moved from warningText to another style would keep its warning
    // text colour.
    if (before == ThemeStyle::warningText && style != ThemeStyle::warningText)
        widget.setPalette(QPalette()); // inherited again
    if (style == ThemeStyle::warningText) {
        // Starts from the widget's current palette so only WindowText changes; warningText has no
        // sheet, so the stylesheet set below is empty.
        QPalette warning = widget.palette();
        warning.setColor(QPalette::WindowText, theme.warning);
        widget.setPalette(warning);
    }
    // Recorded on every call, so the next call knows whether to undo the warning palette.
    widget.setProperty(kStyleProperty, int(style));
    // An empty sheet, as for warningText, also removes whatever sheet an earlier style set.
    widget.setStyleSheet(themeStyleSheet(style, theme));
}

} // namespace kolvane
