// The boundary every front end puts between the system and the window logic: what reaches the
// user, and that nothing gets out, whatever the logic (or the error handler) throws.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/param_name.h"
#include "ui/error_boundary.h"

namespace velmora::test {
namespace {

// One row of the table: the action run through the boundary, whether a handler is set and whether
// it throws, and what each side should receive.
struct BoundaryCase {
    std::string name;
    std::function<void()> action;
    bool has_handler;
    bool handler_throws;
    bool returns;                          // what Call answers
    std::vector<std::string> handled;      // the texts the error handler receives
    std::vector<std::string> last_resort;  // the texts the last resort receives
};

void PrintTo(const BoundaryCase& value, std::ostream* out) {
    *out << value.name;
}

class BoundaryTable : public testing::TestWithParam<BoundaryCase> {};

// The two vectors are filled by the lambdas through references, so every row starts from empty.
TEST_P(BoundaryTable, ErrorsReachTheHandlerOrTheLastResortAndGoNoFurther) {
    const BoundaryCase& row = GetParam();
    std::vector<std::string> handled;
    std::vector<std::string> last_resort;
    // The constructor takes the last resort, which records each text it is given. Per the
    // NoHandlerYet row, it receives the error when no handler is set.
    ui::ErrorBoundary boundary(
        [&](const std::exception& error) { last_resort.push_back(error.what()); });
    // Without SetHandler the boundary has only the last resort to report to.
    if (row.has_handler) {
        boundary.SetHandler([&](const std::exception& error) {
            handled.push_back(error.what());
            // The HandlerThatThrowsIsTheEnd row expects this second error to reach neither the
            // last resort nor the caller of Call.
            if (row.handler_throws) {
                throw std::runtime_error("the handler failed too");
            }
        });
    }
    // Call answers true when the action finishes or is empty, and false when it throws, wherever
    // the error then goes.
    EXPECT_EQ(boundary.Call(row.action), row.returns);
    EXPECT_EQ(handled, row.handled);
    EXPECT_EQ(last_resort, row.last_resort);
}

// The rows cover no error, an empty action, a std exception, a thrown non-exception reported as
// 未知错误, a missing handler and a failing handler.
INSTANTIATE_TEST_SUITE_P(
    Errors, BoundaryTable,
    testing::Values(BoundaryCase{"NothingThrown", [] {}, true, false, true, {}, {}},
                    BoundaryCase{"NothingToRun", nullptr, true, false, true, {}, {}},
                    BoundaryCase{"ErrorToTheHandler",
                                 [] { throw std::out_of_range("List index out of bounds (2)"); },
                                 true,
                                 false,
                                 false,
                                 {"List index out of bounds (2)"},
                                 {}},
                    BoundaryCase{"NoStdExceptionIsAnUnknownError",
                                 [] { throw 42; },
                                 true,
                                 false,
                                 false,
                                 {"未知错误"},
                                 {}},
                    BoundaryCase{"NoHandlerYet",
                                 [] { throw std::runtime_error("cannot create the label lblURL"); },
                                 false,
                                 false,
                                 false,
                                 {},
                                 {"cannot create the label lblURL"}},
                    BoundaryCase{"HandlerThatThrowsIsTheEnd",
                                 [] { throw std::runtime_error("first"); },
                                 true,
                                 true,
                                 false,
                                 {"first"},
                                 {}}),
    RowName());

}  // namespace
}  // namespace velmora::test
