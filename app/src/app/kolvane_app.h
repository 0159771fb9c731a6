#pragma once

#include "core/l10n/app_localizations.h"

#include <QWidget>

namespace kolvane {

class EditorScreen;
class Providers;
struct EditorScreenServices;

// The services the editor screen works with, taken from the shared instances.
[[nodiscard]] EditorScreenServices editorScreenServices(Providers &providers);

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

    // The home screen; null when building it failed.
    [[nodiscard]] EditorScreen *screen() const { return m_screen; }

signals:
    // The home screen painted for the first time (the start-up timing waits
    // for it).
    void firstFrameShown();

private:
    QWidget *buildHome();
    void applyLocale();

    Providers &m_providers;
    EditorScreen *m_screen = nullptr;
    TranslatorInstaller m_translators;
};

} // namespace kolvane
