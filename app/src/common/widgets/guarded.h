#pragma once

#include <QWidget>

#include <functional>

namespace kolvane {

// Builds one part of a screen. If building throws, the error is logged and an
// empty widget of zero size stands in its place, so the rest of the screen
// keeps working.
QWidget *buildGuarded(const char *what, const std::function<QWidget *()> &build,
                      QWidget *parent = nullptr);

} // namespace kolvane
