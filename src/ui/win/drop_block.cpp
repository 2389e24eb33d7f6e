#include "ui/win/drop_block.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "engine/wide_path.h"

namespace velmora::ui::win {

HGLOBAL MakeDropBlock(const std::vector<std::wstring>& paths) {
    std::wstring list;
    for (const std::wstring& path : paths) {
        list += path;
        list += L'\0';
    }
    list += L'\0';
    const std::size_t bytes = list.size() * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + bytes);
    if (memory == nullptr) {
        return nullptr;
    }
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), bytes);
    ::GlobalUnlock(memory);
    return memory;
}

std::vector<std::wstring> CommandLinePaths(const wchar_t* command_line) {
    std::vector<std::wstring> paths;
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(command_line, &count);
    if (arguments == nullptr) {
        return paths;
    }
    for (int i = 1; i < count; ++i) {
        // Joined to the working folder name for name: the system's own way would drop a
        // trailing dot or space and so name another file.
        paths.push_back(engine::AbsolutePath(arguments[i]));
    }
    ::LocalFree(arguments);
    return paths;
}

}  // namespace velmora::ui::win
