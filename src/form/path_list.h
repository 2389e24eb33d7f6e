#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::form {

// The list of known photo paths: unsorted, in the order they were added, never holding the same
// key twice. Keys are paths with A-Z lowered. A hash index beside the list keeps lookups
// constant-time, so taking in n photos costs n, not n squared: an open-addressing table of
// 8-byte slots (the key's 32-bit hash and its entry's position), at most half full, so a lookup
// of a new path rarely touches any key text.
class PathList {
  public:
    bool Contains(const std::string& key) const;
    // Adds key unless it is already listed.
    void Add(const std::string& key);
    int Count() const { return static_cast<int>(entries_.size()); }
    const std::string& operator[](int index) const {
        return entries_[static_cast<std::size_t>(index)];
    }
    void Clear();

  private:
    // The slot where key is, or the empty slot where it would go.
    std::size_t Find(const std::string& key, std::uint32_t hash) const;
    void Grow();

    std::vector<std::string> entries_;
    std::vector<std::uint64_t> slots_;  // 0: empty; else hash << 32 | (position + 1)
};

}  // namespace velmora::form
