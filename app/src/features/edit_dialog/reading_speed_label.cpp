/*
 * Creates the label under the edit dialog's text field and keeps it current. A single refresh
 * lambda runs once now and again on every change to the text or either time field. It measures the
 * visible text, derives characters per second from the two times, and compares the results with
 * the stored quality rules.
 */
#include "features/edit_dialog/reading_speed_label.h"

#include "common/theme/theme_styles.h"
#include "core/checks/quality_checks.h"
#include "core/checks/visible_text.h"
#include "core/edit_dialog/line_times.h"
#include "core/l10n/current_localizations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kolvane {

QLabel *makeReadingSpeedLabel(const QualityChecks &checks,
                              const CurrentLocalizations &l10n,
                              QPlainTextEdit &text,
                              QLineEdit &start,
                              QLineEdit &end)
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("edit-reading-speed"));
    auto refresh = [label, &checks, &l10n, &text, &start, &end] {
        const VisibleText shown = measureVisibleText(text.toPlainText());
        const LineTimes times = readLineTimes(start.text(), end.text());
        // An unreadable start or end time gives a zero duration rather than no value.
        const AssTime duration = times.start && times.end ? *times.end - *times.start : AssTime(0);
        const double cps = charactersPerSecond(shown.characters, duration);
        // The rules are read on every refresh, so a change to them shows at the next edit.
        const QualityRules &rules = checks.stored().rules;
        // Breaking any one of the three rules, speed, line length or line count, turns the label
        // to the warning style.
        const bool over = cps > rules.maxCps || shown.longestLine > rules.maxCharsPerLine
                          || shown.lines > rules.maxLines;
        label->setText(l10n.text("problemCps", QString::number(cps, 'f', 1)) + QStringLiteral(" · ")
                       + l10n.text("problemCharsPerLine", QString::number(shown.longestLine)));
        applyThemeStyle(*label, over ? ThemeStyle::warningText : ThemeStyle::none);
    };
    // The label is the context of all three connections, so they end with it; the fields, checks
    // and localizations are held by reference and must outlive it.
    QObject::connect(&text, &QPlainTextEdit::textChanged, label, refresh);
    QObject::connect(&start, &QLineEdit::textChanged, label, refresh);
    QObject::connect(&end, &QLineEdit::textChanged, label, refresh);
    refresh();
    return label;
}

} // namespace kolvane
