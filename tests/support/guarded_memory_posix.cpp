/*
 * Maps the capacity rounded up to whole pages, plus one more page, and makes that last page
 * inaccessible. A buffer placed by EndingAtGuard then runs straight into it.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

#include "support/guarded_memory.h"

namespace velmora::test {

GuardedMemory::GuardedMemory(std::size_t capacity) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, a capacity of 5000 gives 8192 readable bytes and a 12288-byte mapping.
    const std::size_t readable = (capacity + page - 1) / page * page;
    size_ = readable + page;
    void* base = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        throw std::runtime_error("cannot map guarded memory");
    }
    base_ = static_cast<unsigned char*>(base);
    guard_ = base_ + readable;
    // The mapping is released here because a constructor that throws never reaches the destructor.
    if (::mprotect(guard_, page, PROT_NONE) != 0) {
        ::munmap(base_, size_);
        throw std::runtime_error("cannot guard memory");
    }
}

GuardedMemory::~GuardedMemory() {
    ::munmap(base_, size_);
}

}  // namespace velmora::test
