#pragma once

class QWidget;

namespace kolvane {

class AppLocalizations;
class SpellingService;

// Lists the dictionaries found and sets the one the document is checked
// with (an undo step of the document); imports a dictionary (.dic with its
// .aff) into the program's support folder.
void showSpellingLanguageDialog(QWidget *parent,
                                SpellingService &spelling,
                                const AppLocalizations &l10n);

} // namespace kolvane
