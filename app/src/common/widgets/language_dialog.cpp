/*
 * Builds the language picker as a scrolling column of radio buttons, one for the system language
 * and one per supported locale, and reports the clicked row's value through chosen(). pickLanguage
 * runs it modally and passes that nested optional on.
 */
#include "common/widgets/language_dialog.h"

#include "core/l10n/supported_locales.h"

#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kolvane {

LanguageDialog::LanguageDialog(const AppLocalizations &l10n,
                               const std::optional<AppLocale> &current,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("language-dialog"));
    setWindowTitle(l10n.text("language"));

    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    auto addRow = [&](const QString &name, const QString &id, std::optional<AppLocale> value) {
        auto *row = new QRadioButton(name);
        row->setObjectName(QStringLiteral("language-option-") + id);
        // Comparing optionals marks the system row when current is empty and the matching locale
        // row otherwise.
        row->setChecked(value == current);
        // clicked, not toggled: choosing the marked row again still closes.
        connect(row, &QRadioButton::clicked, this, [this, value] {
            // The outer optional becomes set here even for the system row, whose value is nullopt;
            // dismissing leaves it empty.
            m_chosen = value;
            accept();
        });
        column->addWidget(row);
    };
    addRow(l10n.text("languageSystem"), QStringLiteral("system"), std::nullopt);
    for (const SupportedLocale &s : supportedLocales())
        addRow(s.nativeName, s.locale.tag(), s.locale);
    // The stretch keeps the rows packed at the top when they fill less than the scroll area.
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    resize(320, 520);
}

std::optional<std::optional<AppLocale>>
pickLanguage(QWidget *parent, const AppLocalizations &l10n, const std::optional<AppLocale> &current)
{
    LanguageDialog dialog(l10n, current, parent);
    // The result of exec is ignored: only a clicked row sets chosen(), so Escape or closing the
    // window returns empty.
    dialog.exec();
    return dialog.chosen();
}

} // namespace kolvane
