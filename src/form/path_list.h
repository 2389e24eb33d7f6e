#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

// The list of known photo paths: unsorted, in the order they were added, never holding the same
// key twice. Keys are paths with A-Z lowered; a hash index beside the list keeps lookups
// constant-time, so taking in n photos costs n, not n squared.
class PathList {
  public:
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    // Adds key unless it is already listed.
    void Add(const std::string& key);
    int Count() const { return static_cast<int>(entries_.size()); }
    const std::string& operator[](int index) const {
        return entries_[static_cast<std::size_t>(index)];
    }
    void Clear();

  private:
    std::deque<std::string> entries_;             // a deque never moves its elements
    std::unordered_set<std::string_view> index_;  // views into entries_
};
