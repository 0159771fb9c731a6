#include "app/kolvane_app.h"

#include "app/providers.h"
#include "common/widgets/guarded.h"

#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace kolvane {

KolvaneApp::KolvaneApp(Providers &providers, QWidget *parent)
    : QWidget(parent)
    , m_providers(providers)
{
    setObjectName(QStringLiteral("kolvaneApp"));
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
    column->addWidget(bar);
    column->addStretch(1);
    return home;
}

} // namespace kolvane
