/*
 * Windows side: the file system name comes from the volume holding the folder, and SyncFolder does
 * nothing.
 */
#include <windows.h>

#include <filesystem>

#include "bench_files.h"

namespace velmora::bench {

std::string FileSystemName(const std::string& folder) {
    // The UTF-8 folder is widened so that non-ASCII paths reach the wide API intact.
    const std::wstring path = std::filesystem::u8path(folder).wstring();
    wchar_t root[MAX_PATH + 1] = {};
    wchar_t name[MAX_PATH + 1] = {};
    // The volume information is asked of the volume's root, so the mount point is found first;
    // either call failing gives "?".
    if (!::GetVolumePathNameW(path.c_str(), root, MAX_PATH + 1) ||
        !::GetVolumeInformationW(root, nullptr, 0, nullptr, nullptr, nullptr, name, MAX_PATH + 1)) {
        return "?";
    }
    return std::filesystem::path(name).u8string();
}

void SyncFolder(const std::string&) {}

}  // namespace velmora::bench
