/*
 * Windows side of the platform's error reporting: Win32 error numbers, CRLF line breaks, and the
 * system's message text converted from UTF-16 to UTF-8.
 */
#include <windows.h>

#include "system_error.h"
#include "text/utf16.h"

namespace velmora::engine {

std::string SystemErrorMessage(int code) {
    // The system's text in the user's language (Chinese on a Chinese system), as UTF-8.
    wchar_t* wide = nullptr;
    // ALLOCATE_BUFFER has the system allocate the text and store its address in wide, which is
    // freed below; MAX_WIDTH_MASK turns the text's inner line breaks into spaces.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
            FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&wide), 0, nullptr);
    std::string message;
    // A code the system has no text for leaves the message empty.
    if (length != 0 && wide != nullptr) {
        message = text::Utf8(reinterpret_cast<const char16_t*>(wide), length);
    }
    if (wide != nullptr) {
        ::LocalFree(wide);
    }
    while (!message.empty() &&
           (message.back() == ' ' || message.back() == '\r' || message.back() == '\n')) {
        message.pop_back();
    }
    return message;
}

int DiskFullError() {
    return ERROR_DISK_FULL;
}

int NameTakenError() {
    return ERROR_FILE_EXISTS;
}

bool IsNotFoundError(int code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

const char* LineBreak() {
    return "\r\n";
}

}  // namespace velmora::engine
