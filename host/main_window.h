#pragma once

#include <QMainWindow>

namespace kolvane {

class MethodChannels;

// The program's one top-level window, titled and placed as on first start.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

// Answers "setTitle" on the window channel: a text argument becomes the
// window's title; anything else gets the not-implemented answer.
void registerWindowChannel(MethodChannels &channels, QWidget &window);

} // namespace kolvane
