/*
 * Provides helpers for inline field errors: a hidden, word-wrapped label coloured through its
 * palette with the dark theme's error colour, a call that shows it only while it has text, and a
 * switch for a line edit's error outline through the theme styles.
 */
#include "common/widgets/field_error.h"

#include "common/theme/app_theme.h"
#include "common/theme/theme_styles.h"

#include <QLabel>
#include <QLineEdit>

namespace kolvane {

QLabel *makeFieldError(const char *objectName)
{
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    QPalette palette = label->palette();
    // Coloured through the palette rather than a style sheet; the label starts hidden until
    // showFieldError gives it text.
    palette.setColor(QPalette::WindowText, AppTheme::dark().error);
    label->setPalette(palette);
    label->hide();
    return label;
}

void showFieldError(QLabel *label, const QString &text)
{
    label->setText(text);
    // Empty text clears the message and hides the label in one call.
    label->setVisible(!text.isEmpty());
}

void markFieldWrong(QLineEdit *field, bool wrong)
{
    // Passing false applies ThemeStyle::none, which removes the outline instead of leaving it on
    // the field.
    applyThemeStyle(*field, wrong ? ThemeStyle::fieldError : ThemeStyle::none);
}

} // namespace kolvane
