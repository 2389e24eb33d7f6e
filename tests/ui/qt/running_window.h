#pragma once

#include <QWidget>

#include <string>

namespace velmora::test {

// The window of a program that runs its own start-up in this process (RunVelmora), found as a
// user finds it: the visible top-level window its layout names; nullptr while there is none.
QWidget* RunningWindow();
// Clicks the button of that window that its layout gives the name.
void ClickButton(QWidget& window, const std::string& name);

}  // namespace velmora::test
