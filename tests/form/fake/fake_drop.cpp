#include "fake/fake_drop.h"

namespace velmora::fake {

std::string FakeDrop::Name(unsigned index, unsigned buffer_size) {
    indexes_read_.push_back(index);
    buffer_sizes_.push_back(buffer_size);
    if (index >= names_.size() || buffer_size == 0) {
        return std::string();
    }
    std::string name = names_[index].substr(0, names_[index].find('\0'));
    if (name.size() > buffer_size - 1) {
        name.resize(buffer_size - 1);
    }
    return name;
}

}  // namespace velmora::fake
