#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"
#include "support/wide_text_win.h"
#include "win_test_support.h"

namespace velmora::test {

using namespace form;

namespace {

// What a screen reader learns of the window and its controls, asked as a screen reader asks,
// from inside the program's own process (under Wine 8 another process gets no object).
class Accessibility : public Win32FormTest {
  protected:
    // What the accessible object of a window says about itself.
    struct Said {
        bool found = false;
        std::string name;
        LONG role = 0;
        std::string description;
        std::string value;
        LONG state = 0;
        std::string default_action;
    };

    static Said Ask(HWND window, LONG object_id) {
        Said said;
        IAccessible* object = nullptr;
        if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(object_id),
                                                __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&object))) ||
            object == nullptr) {
            return said;
        }
        said.found = true;
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        const auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
            BSTR got = nullptr;
            std::string result;
            if ((object->*get)(self, &got) == S_OK && got != nullptr) {
                result = Utf8(got);
            }
            ::SysFreeString(got);
            return result;
        };
        said.name = text(&IAccessible::get_accName);
        said.description = text(&IAccessible::get_accDescription);
        said.value = text(&IAccessible::get_accValue);
        said.default_action = text(&IAccessible::get_accDefaultAction);
        VARIANT role{};
        if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) {
            said.role = role.lVal;
        }
        VARIANT state{};
        if (object->get_accState(self, &state) == S_OK && state.vt == VT_I4) {
            said.state = state.lVal;
        }
        object->Release();
        return said;
    }
};

TEST_F(Accessibility, ListIsNamed) {
    const Said list = Ask(List().Handle(), OBJID_CLIENT);
    ASSERT_TRUE(list.found);
    EXPECT_EQ(list.name, "照片列表");
    EXPECT_EQ(list.name, Form1Layout().list_views.at(0).accessible_name);
}

TEST_F(Accessibility, LinkLabelIsALinkNamedByItsCaptionWithItsAddress) {
    const Said link = Ask(Label().Handle(), OBJID_CLIENT);
    ASSERT_TRUE(link.found);
    EXPECT_EQ(link.role, ROLE_SYSTEM_LINK);
    EXPECT_EQ(link.name, Form1Layout().labels.at(0).caption);
    EXPECT_EQ(link.description, VELMORA_TEST_MAKER_URL);
    EXPECT_EQ(link.value, VELMORA_TEST_MAKER_URL);
    EXPECT_TRUE(link.state & STATE_SYSTEM_LINKED);
    EXPECT_FALSE(link.state & STATE_SYSTEM_READONLY);
    EXPECT_FALSE(link.default_action.empty());
}

// A screen reader follows the link as a click does: the label's click handler runs once, from
// the message loop.
TEST_F(Accessibility, LinksDefaultActionClicksIt) {
    int clicks = 0;
    int double_clicks = 0;
    Label().SetOnClick([&] { ++clicks; });
    Label().SetOnDblClick([&] { ++double_clicks; });
    IAccessible* object = nullptr;
    ASSERT_TRUE(SUCCEEDED(::AccessibleObjectFromWindow(
        Label().Handle(), OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))));
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(object->accDoDefaultAction(self), S_OK);
    object->Release();
    EXPECT_EQ(clicks, 0);
    App().ProcessMessages();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(double_clicks, 0);
}

// Controls whose system object already tells enough keep it: the buttons are named by their
// captions; the window is a window named by its title. (Wine 8's object for a window as a whole
// answers nothing; its client area is named by the title there too.)
TEST_F(Accessibility, ButtonsAndTheWindowAsTheSystemDescribesThem) {
    for (const auto& button : Form1Layout().buttons) {
        const Said said = Ask(Control(button.name.c_str()), OBJID_CLIENT);
        EXPECT_EQ(said.name, button.caption);
    }
    const Said client = Ask(Window(), OBJID_CLIENT);
    EXPECT_EQ(client.name, "Velmora");
    const Said window = Ask(Window(), OBJID_WINDOW);
    ASSERT_TRUE(window.found);
    if (window.role != 0) {
        EXPECT_EQ(window.role, ROLE_SYSTEM_WINDOW);
        EXPECT_EQ(window.name, "Velmora");
    }
}

}  // namespace
}  // namespace velmora::test
