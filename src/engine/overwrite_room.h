#pragma once

#include <cstdint>

namespace velmora::engine {

// Windows only: whether writing over a file's bytes may take new room on its volume, from the
// name of the volume's file system and the file's attributes as the open handle reports them.
// ReFS writes changed blocks to new places (and shares blocks between cloned files); a file
// that NTFS stores compressed is packed again into new clusters, and one marked sparse may have
// no clusters yet where it is written. NTFS, FAT and exFAT otherwise overwrite in place.
bool OverwriteTakesRoomOn(const wchar_t* file_system, std::uint32_t attributes);

}  // namespace velmora::engine
