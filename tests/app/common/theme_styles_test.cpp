/*
 * Guards the look helpers. Every ThemeStyle is applied to a box holding a plain widget, a label
 * and a button, and must parse without a style-sheet warning. All looks except none and
 * warningText must also have a non-empty sheet for the dark theme. The second test checks that a
 * look goes away when the next one is set, using painted pixels for the field error and the
 * palette for warningText.
 */
#include "common/theme/app_theme.h"
#include "common/theme/theme_styles.h"
#include "common/widgets/field_error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// Global because a Qt message handler is a plain function and cannot capture; it is cleared before
// each look is applied.
QStringList g_warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive))
        g_warnings.append(message);
}

// Qt drops a style sheet it cannot parse with no more than a warning, and
// the widget silently loses its look.
TEST(ThemeStylesTest, EveryLookParses)
{
    // Walks the enum as integers from none to fieldError, so those must stay its first and last
    // values for every look to be covered.
    for (int i = int(ThemeStyle::none); i <= int(ThemeStyle::fieldError); ++i) {
        QWidget box;
        auto *column = new QVBoxLayout(&box);
        for (QWidget *child :
             std::initializer_list<QWidget *>{new QWidget, new QLabel("x"), new QPushButton("x")})
            column->addWidget(child);
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
        applyThemeStyle(box, ThemeStyle(i));
        box.show();
        // Polishing each child makes Qt parse the sheet now, while the handler that catches the
        // warnings is still installed.
        for (QWidget *child : box.findChildren<QWidget *>())
            child->ensurePolished();
        qInstallMessageHandler(previous);
        EXPECT_TRUE(g_warnings.isEmpty())
            << "look " << i << ": " << g_warnings.join(' ').toStdString();
        if (ThemeStyle(i) != ThemeStyle::none && ThemeStyle(i) != ThemeStyle::warningText) {
            EXPECT_FALSE(themeStyleSheet(ThemeStyle(i), AppTheme::dark()).isEmpty()) << i;
        }
    }
}

bool paintsColour(QWidget &widget, const QColor &colour)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Compares rgb() only, so a pixel's alpha is ignored.
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// Looks that come and go with the state: the next one replaces the last.
TEST(ThemeStylesTest, ALookIsTakenAwayByTheNext)
{
    const AppThemeData &theme = AppTheme::dark();
    QLineEdit field;
    field.resize(120, 32);
    field.show();
    markFieldWrong(&field, true);
    EXPECT_TRUE(paintsColour(field, theme.error));
    markFieldWrong(&field, false);
    EXPECT_FALSE(paintsColour(field, theme.error));

    QWidget parent;
    auto *label = new QLabel(QStringLiteral("note"), &parent);
    const QColor inherited = label->palette().color(QPalette::WindowText);
    applyThemeStyle(*label, ThemeStyle::warningText);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), theme.warning);
    applyThemeStyle(*label, ThemeStyle::none);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), inherited);
}

} // namespace
} // namespace kolvane
