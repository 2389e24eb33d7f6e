/*
 * Looks up a control's window by its layout name: the list and the label by their own finders, any
 * other name as a button.
 */
#include "form_fixture.h"

#include <string>

namespace velmora::test {

HWND Win32FormTest::Control(const char* name) {
    const std::string wanted = name;
    if (wanted == "lvPicList") {
        return List().Handle();
    }
    if (wanted == "lblURL") {
        return Label().Handle();
    }
    return static_cast<ui::win::Win32Button&>(form_->FindButton(wanted)).Handle();
}

}  // namespace velmora::test
