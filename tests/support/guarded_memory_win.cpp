/*
 * Reserves and commits the capacity rounded up to whole pages, plus one more page, and makes that
 * last page no-access. A buffer placed by EndingAtGuard then runs straight into it.
 */
#include <windows.h>

#include <stdexcept>

#include "support/guarded_memory.h"

namespace velmora::test {

GuardedMemory::GuardedMemory(std::size_t capacity) {
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    const std::size_t page = info.dwPageSize;
    // With 4096-byte pages, a capacity of 5000 gives 8192 readable bytes and a 12288-byte
    // allocation.
    const std::size_t readable = (capacity + page - 1) / page * page;
    size_ = readable + page;
    base_ = static_cast<unsigned char*>(
        ::VirtualAlloc(nullptr, size_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (base_ == nullptr) {
        throw std::runtime_error("cannot allocate guarded memory");
    }
    guard_ = base_ + readable;
    DWORD old = 0;
    // VirtualProtect needs somewhere to write the previous protection, hence old. On failure the
    // block is freed first, since a throwing constructor skips the destructor.
    if (!::VirtualProtect(guard_, page, PAGE_NOACCESS, &old)) {
        ::VirtualFree(base_, 0, MEM_RELEASE);
        throw std::runtime_error("cannot guard memory");
    }
}

GuardedMemory::~GuardedMemory() {
    ::VirtualFree(base_, 0, MEM_RELEASE);
}

}  // namespace velmora::test
