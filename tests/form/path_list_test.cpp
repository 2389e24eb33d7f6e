#include <gtest/gtest.h>

#include <string>

#include "form/path_list.h"

namespace velmora::test {

using namespace form;

namespace {

std::string Key(int i) {
    return "c:\\photos\\" + std::to_string(i) + ".jpg";
}

// Enough keys to make the index grow many times over, each added twice: every key is listed
// once, in the order it first came, and found again; keys never added are not found.
TEST(PathList, KeepsOrderAndRefusesDuplicatesAcrossGrowth) {
    PathList list;
    constexpr int kKeys = 20000;
    for (int i = 0; i < kKeys; ++i) {
        list.Add(Key(i));
        list.Add(Key(i / 2));
    }
    ASSERT_EQ(list.Count(), kKeys);
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(list[i], Key(i));
        ASSERT_TRUE(list.Contains(Key(i)));
    }
    EXPECT_FALSE(list.Contains(Key(kKeys)));
    EXPECT_FALSE(list.Contains(""));
}

TEST(PathList, EmptiedListTakesTheSameKeysAgain) {
    PathList list;
    EXPECT_FALSE(list.Contains(Key(1)));
    list.Add(Key(1));
    list.Add(Key(2));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Contains(Key(1)));
    list.Add(Key(2));
    list.Add(Key(1));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], Key(2));
    EXPECT_TRUE(list.Contains(Key(1)));
}

}  // namespace
}  // namespace velmora::test
