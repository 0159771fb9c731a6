#pragma once

#include <functional>

class QWidget;

namespace kolvane {

// Runs `apply` now and again whenever the application's language changes (Qt
// sends LanguageChange to every widget when a translator is installed), so a
// widget sets its texts in one place and follows the language without being
// rebuilt. The hook lives as long as `widget`.
//
//     retranslateOnLanguageChange(button, [=, &l10n] { button->setText(l10n.text("add")); });
void retranslateOnLanguageChange(QWidget *widget, std::function<void()> apply);

} // namespace kolvane
