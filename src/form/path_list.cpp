#include "form/path_list.h"

void PathList::Add(const std::string& key) {
    if (Contains(key)) {
        return;
    }
    entries_.push_back(key);
    index_.insert(entries_.back());
}

void PathList::Clear() {
    index_.clear();
    entries_.clear();
}
