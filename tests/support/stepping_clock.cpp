/*
 * Returns steady_clock readings until the first Step. That first Step fixes the reading at that
 * moment, and from then on each Now adds the current step to it.
 */
#include "support/stepping_clock.h"

namespace velmora::test {

std::chrono::steady_clock::time_point SteppingClock::Now() {
    if (!stepping_) {
        return std::chrono::steady_clock::now();
    }
    now_ += step_;
    return now_;
}

// Later calls only change the step size; the reading keeps counting on from where it is.
void SteppingClock::Step(std::chrono::steady_clock::duration step) {
    if (!stepping_) {
        stepping_ = true;
        now_ = std::chrono::steady_clock::now();
    }
    step_ = step;
}

}  // namespace velmora::test
