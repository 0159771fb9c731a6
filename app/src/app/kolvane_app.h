#pragma once

#include <QWidget>

namespace kolvane {

class Providers;

// The root view: fixes the theme and hosts the program's one screen.
class KolvaneApp : public QWidget
{
    Q_OBJECT
public:
    explicit KolvaneApp(Providers &providers, QWidget *parent = nullptr);

    static constexpr const char *kTitle = "Kolvane - Simple Subtitle Editor";

private:
    QWidget *buildHome();

    Providers &m_providers;
};

} // namespace kolvane
