#pragma once

#include "core/l10n/app_localizations.h"

#include <QWidget>

namespace kolvane {

class Providers;

// The root view: fixes the theme, applies the UI language (its texts, and the
// right-to-left layout for Arabic) at start and on every change, and hosts
// the program's one screen. A change of language reaches every widget through
// Qt's LanguageChange event; nothing is rebuilt.
class KolvaneApp : public QWidget
{
    Q_OBJECT
public:
    explicit KolvaneApp(Providers &providers, QWidget *parent = nullptr);

    static constexpr const char *kTitle = "Kolvane - Simple Subtitle Editor";

private:
    QWidget *buildHome();
    void applyLocale();
    void chooseLanguage();

    Providers &m_providers;
    TranslatorInstaller m_translators;
};

} // namespace kolvane
