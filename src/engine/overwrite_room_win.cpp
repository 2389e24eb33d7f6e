/*
 * Decides by an exact, case-sensitive comparison of the volume's file system name and a test of
 * two attribute bits.
 */
#include <windows.h>

#include <cwchar>

#include "overwrite_room.h"

namespace velmora::engine {

bool OverwriteTakesRoomOn(const wchar_t* file_system, std::uint32_t attributes) {
    return std::wcscmp(file_system, L"ReFS") == 0 ||
           (attributes & (FILE_ATTRIBUTE_COMPRESSED | FILE_ATTRIBUTE_SPARSE_FILE)) != 0;
}

}  // namespace velmora::engine
