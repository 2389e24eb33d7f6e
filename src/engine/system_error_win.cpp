#include <windows.h>

#include "system_error.h"

namespace velmora {

std::string SystemErrorMessage(int code) {
    // The system's text in the user's language (Chinese on a Chinese system), ANSI code page.
    char* text = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
            FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message =
        length != 0 && text != nullptr ? std::string(text, length) : std::string();
    if (text != nullptr) {
        ::LocalFree(text);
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

}  // namespace velmora
