#pragma once

#include <gtest/gtest.h>

// Skips a test that guards photos on real volumes, under leases, on small volumes or when
// read-only, where this machine cannot give it what it needs, naming the reason. The reason is
// marked as a data-safety one: the test command fails a run as root, where everything such a
// test needs can be had, that skipped one, since the skip would hide the faults it looks for.
#define VELMORA_SKIP_DATA_SAFETY_TEST(reason) \
    GTEST_SKIP() << "data-safety test skipped: " << (reason)
