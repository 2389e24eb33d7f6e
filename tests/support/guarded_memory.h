#pragma once

#include <cstddef>

namespace velmora::test {

// Memory followed by a page that cannot be read: a system call that reads a buffer running
// into that page fails part-way, as a real write fails, not one a test stands in for.
class GuardedMemory {
  public:
    // Room for up to capacity readable bytes in front of the guard page.
    explicit GuardedMemory(std::size_t capacity);
    ~GuardedMemory();
    GuardedMemory(const GuardedMemory&) = delete;
    GuardedMemory& operator=(const GuardedMemory&) = delete;

    // Where count bytes (at most capacity) end right at the guard page.
    unsigned char* EndingAtGuard(std::size_t count) const { return guard_ - count; }

  private:
    unsigned char* base_ = nullptr;
    unsigned char* guard_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace velmora::test
