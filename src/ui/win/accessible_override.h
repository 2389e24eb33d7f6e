#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace velmora::ui::win {

// What a screen reader learns of a control: the system's own accessible object for it, with
// the texts, role and states the control itself cannot tell put in their place. Everything
// else (children, location, focus, selection) is the system object's. A control answers
// WM_GETOBJECT for its client object with Answer.
//
// COM interfaces have no virtual destructor: an object ends itself in Release, never through a
// pointer to an interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AccessibleOverride final : public IAccessible, public IOleWindow {
  public:
    // What replaces the system object's answers about the control itself. Empty texts and a
    // zero role leave the system's.
    struct Texts {
        std::wstring name;
        LONG role = 0;
        std::wstring description;
        std::wstring value;
        LONG states_added = 0;
        LONG states_removed = 0;
        // The default action's name; a client asking for it posts action_message to the
        // control, which then acts as for a click.
        std::wstring default_action;
        UINT action_message = 0;
    };

    // The answer to WM_GETOBJECT (w: its wParam) for the client object of window, or 0 when
    // none could be made: the system then answers with its own object.
    static LRESULT Answer(HWND window, WPARAM w, const Texts& texts) noexcept;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: the system object's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument_error) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    // IOleWindow: the control's window.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override;

  private:
    // Takes over one reference to standard.
    AccessibleOverride(HWND window, IAccessible* standard, Texts texts);
    ~AccessibleOverride();
    AccessibleOverride(const AccessibleOverride&) = delete;
    AccessibleOverride& operator=(const AccessibleOverride&) = delete;

    static bool IsSelf(const VARIANT& child);
    // text as a new BSTR in *out.
    static HRESULT Text(const std::wstring& text, BSTR* out);

    LONG references_ = 1;
    HWND window_;
    IAccessible* standard_;
    Texts texts_;
};
#pragma GCC diagnostic pop

}  // namespace velmora::ui::win
