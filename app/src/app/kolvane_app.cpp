#include "app/kolvane_app.h"

#include "app/providers.h"
#include "common/widgets/guarded.h"
#include "common/widgets/language_dialog.h"
#include "common/widgets/retranslate.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvane {

KolvaneApp::KolvaneApp(Providers &providers, QWidget *parent)
    : QWidget(parent)
    , m_providers(providers)
{
    setObjectName(QStringLiteral("kolvaneApp"));
    // Before any widget exists, so that the first texts are already right.
    applyLocale();
    connect(&m_providers.appLocalizations(),
            &CurrentLocalizations::changed,
            this,
            &KolvaneApp::applyLocale);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildGuarded("home screen", [this] { return buildHome(); }));
}

// Stands in for the editor screen until it exists: the app bar and an empty page.
QWidget *KolvaneApp::buildHome()
{
    auto *home = new QWidget;
    home->setObjectName(QStringLiteral("homeScreen"));
    auto *column = new QVBoxLayout(home);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar;
    bar->setObjectName(QStringLiteral("appBar"));
    bar->setMovable(false);
    auto *title = new QLabel(QStringLiteral("Kolvane"));
    title->setObjectName(QStringLiteral("appBarTitle"));
    bar->addWidget(title);
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    auto *language = new QToolButton;
    language->setObjectName(QStringLiteral("language"));
    retranslateOnLanguageChange(language, [language] { language->setText(qtTrId("language")); });
    connect(language, &QToolButton::clicked, this, &KolvaneApp::chooseLanguage);
    bar->addWidget(language);
    column->addWidget(bar);
    column->addStretch(1);
    return home;
}

void KolvaneApp::applyLocale()
{
    const AppLocalizations &l10n = m_providers.appLocalizations().state();
    m_translators.install(l10n);
    // Set explicitly: Qt would otherwise reset the direction on every language change.
    qApp->setLayoutDirection(QLocale(l10n.localeName()).textDirection());
}

void KolvaneApp::chooseLanguage()
{
    LocaleController &controller = m_providers.localeController();
    if (const auto chosen
        = pickLanguage(this, m_providers.appLocalizations().state(), controller.state()))
        controller.set(*chosen);
}

} // namespace kolvane
