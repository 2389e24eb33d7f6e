/*
 * Records every index asked for, those past the end included.
 */
#include "fake/fake_drop.h"

namespace velmora::fake {

std::string FakeDrop::Path(unsigned index) {
    indexes_read_.push_back(index);
    return index < names_.size() ? names_[index] : std::string();
}

}  // namespace velmora::fake
