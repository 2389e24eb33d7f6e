#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velmora::test {

// Names the instances of a table test after the rows' `name` member.
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

}  // namespace velmora::test
