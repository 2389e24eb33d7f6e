/*
 * Builds a test row from column texts: the first becomes the caption and the rest its sub-items,
 * and no texts give an empty caption with no sub-items.
 */
#include "fake/fake_list_item.h"

namespace velmora::fake {

FakeListItem::FakeListItem(std::vector<std::string> columns)
    : ListRow(columns.empty() ? std::string() : columns.front(),
              columns.empty() ? std::vector<std::string>()
                              : std::vector<std::string>(columns.begin() + 1, columns.end())) {}

}  // namespace velmora::fake
