/*
 * Answers true only when VELMORA_DATA_SAFETY_TESTS is set to exactly "required"; an unset variable
 * or any other value gives false.
 */
#include "support/data_safety.h"

#include <cstdlib>
#include <cstring>

namespace velmora::test {

bool DataSafetyTestsRequired() {
    const char* value = std::getenv("VELMORA_DATA_SAFETY_TESTS");
    return value != nullptr && std::strcmp(value, "required") == 0;
}

}  // namespace velmora::test
