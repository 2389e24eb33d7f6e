/*
 * Builds and serves an accessible object that wraps the system's standard client object for a
 * window. Answer creates the standard object, wraps it with the control's texts and hands it to
 * the client through LresultFromObject. Each IAccessible method either answers for the control
 * itself (CHILDID_SELF) from texts_ when the matching text, role or message is set, or passes the
 * call to the standard object unchanged. get_accState alone asks the standard object first and
 * then edits the state bits it got. The object lives on its own reference count and lets go of the
 * standard object when the last reference goes.
 */
#include "ui/win/accessible_override.h"

#include <new>
#include <utility>

namespace velmora::ui::win {

LRESULT AccessibleOverride::Answer(HWND window, WPARAM w, const Texts& texts) noexcept {
    IAccessible* standard = nullptr;
    // A failure, or a success that yields no object, ends in 0, so WM_GETOBJECT is left to the
    // system's own answer.
    if (FAILED(::CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&standard))) ||
        standard == nullptr) {
        return 0;
    }
    AccessibleOverride* object = nullptr;
    // new may throw std::bad_alloc, and Answer is noexcept. The exception is caught here, and the
    // standard reference, which no object owns yet, is released by hand.
    try {
        object = new AccessibleOverride(window, standard, texts);
    } catch (...) {
        standard->Release();
        return 0;
    }
    // The client gets its own reference; ours goes.
    const LRESULT answer =
        ::LresultFromObject(__uuidof(IAccessible), w, static_cast<IAccessible*>(object));
    // The object starts with one reference (references_ = 1). When LresultFromObject failed it
    // took none, and this Release deletes the object and with it the standard reference.
    object->Release();
    // A failed LresultFromObject gives a negative HRESULT as its LRESULT; that becomes 0, so the
    // caller sees that no answer was made.
    return answer > 0 ? answer : 0;
}

AccessibleOverride::AccessibleOverride(HWND window, IAccessible* standard, Texts texts)
    : window_(window), standard_(standard), texts_(std::move(texts)) {}

AccessibleOverride::~AccessibleOverride() {
    // Drops the one reference taken over in the constructor. This runs only from Release, when the
    // count reaches zero.
    standard_->Release();
}

bool AccessibleOverride::IsSelf(const VARIANT& child) {
    // Only a VT_I4 VARIANT that holds CHILDID_SELF counts as the control itself. Any child id or
    // other variant type goes to the standard object.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT AccessibleOverride::Text(const std::wstring& text, BSTR* out) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // SysAllocStringLen copies text.size() characters, so a NUL inside the text is kept. A null
    // result means there was no memory.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleOverride::QueryInterface(REFIID id, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    // IUnknown and IDispatch are answered with the IAccessible base, so every query for them
    // yields the same pointer and the object keeps one COM identity.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
    } else if (id == __uuidof(IOleWindow)) {
        *object = static_cast<IOleWindow*>(this);
    } else if (id == __uuidof(IEnumVARIANT)) {
        // The children, as the system object enumerates them.
        return standard_->QueryInterface(id, object);
    } else {
        return E_NOINTERFACE;
    }
    // Each pointer handed out here carries a reference of its own. The IEnumVARIANT branch returns
    // before this line because the standard object counted that reference itself.
    AddRef();
    return S_OK;
}

ULONG AccessibleOverride::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&references_));
}

ULONG AccessibleOverride::Release() {
    // The decision to delete rests on the value InterlockedDecrement returned, so only the call
    // that brought the count to zero deletes. After delete only the local left is used.
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT AccessibleOverride::GetTypeInfoCount(UINT* count) {
    return standard_->GetTypeInfoCount(count);
}

HRESULT AccessibleOverride::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return standard_->GetTypeInfo(index, locale, info);
}

HRESULT AccessibleOverride::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
}

HRESULT AccessibleOverride::Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument_error) {
    return standard_->Invoke(member, id, locale, flags, params, result, exception, argument_error);
}

HRESULT AccessibleOverride::get_accParent(IDispatch** parent) {
    return standard_->get_accParent(parent);
}

HRESULT AccessibleOverride::get_accChildCount(long* count) {
    return standard_->get_accChildCount(count);
}

HRESULT AccessibleOverride::get_accChild(VARIANT child, IDispatch** object) {
    return standard_->get_accChild(child, object);
}

HRESULT AccessibleOverride::get_accName(VARIANT child, BSTR* name) {
    // Value, description and default action follow the same rule: an empty text in texts_ lets the
    // standard object answer.
    if (IsSelf(child) && !texts_.name.empty()) {
        return Text(texts_.name, name);
    }
    return standard_->get_accName(child, name);
}

HRESULT AccessibleOverride::get_accValue(VARIANT child, BSTR* value) {
    if (IsSelf(child) && !texts_.value.empty()) {
        return Text(texts_.value, value);
    }
    return standard_->get_accValue(child, value);
}

HRESULT AccessibleOverride::get_accDescription(VARIANT child, BSTR* description) {
    if (IsSelf(child) && !texts_.description.empty()) {
        return Text(texts_.description, description);
    }
    return standard_->get_accDescription(child, description);
}

HRESULT AccessibleOverride::get_accRole(VARIANT child, VARIANT* role) {
    if (IsSelf(child) && texts_.role != 0) {
        // The pointer is checked here only on the overriding path, since this branch writes
        // through it itself.
        if (role == nullptr) {
            return E_INVALIDARG;
        }
        role->vt = VT_I4;
        role->lVal = texts_.role;
        return S_OK;
    }
    return standard_->get_accRole(child, role);
}

HRESULT AccessibleOverride::get_accState(VARIANT child, VARIANT* state) {
    const HRESULT result = standard_->get_accState(child, state);
    // Only a VT_I4 state from a successful call about the control itself is changed. Removal comes
    // before addition, so a bit in both masks ends up set. For example, state 0x14 with removed
    // 0x04 and added 0x01 gives 0x11.
    if (SUCCEEDED(result) && IsSelf(child) && state != nullptr && state->vt == VT_I4) {
        state->lVal = (state->lVal & ~texts_.states_removed) | texts_.states_added;
    }
    return result;
}

HRESULT AccessibleOverride::get_accHelp(VARIANT child, BSTR* help) {
    return standard_->get_accHelp(child, help);
}

HRESULT AccessibleOverride::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return standard_->get_accHelpTopic(file, child, topic);
}

HRESULT AccessibleOverride::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT AccessibleOverride::get_accFocus(VARIANT* child) {
    return standard_->get_accFocus(child);
}

HRESULT AccessibleOverride::get_accSelection(VARIANT* children) {
    return standard_->get_accSelection(children);
}

HRESULT AccessibleOverride::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (IsSelf(child) && !texts_.default_action.empty()) {
        return Text(texts_.default_action, action);
    }
    return standard_->get_accDefaultAction(child, action);
}

HRESULT AccessibleOverride::accSelect(long flags, VARIANT child) {
    return standard_->accSelect(flags, child);
}

HRESULT AccessibleOverride::accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}

HRESULT AccessibleOverride::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}

HRESULT AccessibleOverride::accHitTest(long left, long top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}

HRESULT AccessibleOverride::accDoDefaultAction(VARIANT child) {
    if (IsSelf(child) && texts_.action_message != 0) {
        // Carried out by the control once the client's call has returned, as a click.
        return ::PostMessageW(window_, texts_.action_message, 0, 0) ? S_OK : E_FAIL;
    }
    return standard_->accDoDefaultAction(child);
}

HRESULT AccessibleOverride::put_accName(VARIANT child, BSTR name) {
    return standard_->put_accName(child, name);
}

HRESULT AccessibleOverride::put_accValue(VARIANT child, BSTR value) {
    return standard_->put_accValue(child, value);
}

// Gives the window that Answer was called for, so a client can find the control from the object.
HRESULT AccessibleOverride::GetWindow(HWND* window) {
    if (window == nullptr) {
        return E_INVALIDARG;
    }
    *window = window_;
    return S_OK;
}

HRESULT AccessibleOverride::ContextSensitiveHelp(BOOL) {
    // Context-sensitive help mode is not offered for the control.
    return E_NOTIMPL;
}

}  // namespace velmora::ui::win
