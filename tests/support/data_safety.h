#pragma once

#include <gtest/gtest.h>

namespace velmora::test {

// Whether the tests that guard photos on real volumes, under leases, on small volumes and when
// read-only must run here. The test command says so (VELMORA_DATA_SAFETY_TESTS=required) when
// it runs as root, where everything they need can be had: a skip there would hide the very
// faults they look for.
bool DataSafetyTestsRequired();

}  // namespace velmora::test

// Skips a data-safety test that cannot run on this machine, naming the reason; where such tests
// are required, fails it with the same reason instead.
#define VELMORA_SKIP_DATA_SAFETY_TEST(reason)                                               \
    do {                                                                                    \
        if (::velmora::test::DataSafetyTestsRequired()) {                                   \
            FAIL() << "this data-safety test must run when the test command runs as root, " \
                      "but cannot: "                                                        \
                   << (reason);                                                             \
        }                                                                                   \
        GTEST_SKIP() << (reason);                                                           \
    } while (false)
