#pragma once

#include <gtest/gtest.h>

#include <typeinfo>
#include <utility>

namespace velmora::test {

// EXPECT_THROW that looks at the error: passes when action raises an Error, of that very type
// and not one derived from it, and then hands it to check, which examines it with expectations
// of its own. Fails when action returns, or raises anything else.
//
//     EXPECT_TRUE(Raises<EngineError>([&] { ProcessExif(path, ""); },
//                                     [&](const EngineError& error) { ... }));
template <typename Error, typename Action, typename Check>
testing::AssertionResult Raises(Action&& action, Check&& check) {
    try {
        std::forward<Action>(action)();
    } catch (const Error& error) {
        if (typeid(error) != typeid(Error)) {
            return testing::AssertionFailure()
                   << "raised a " << typeid(error).name() << " instead: " << error.what();
        }
        std::forward<Check>(check)(error);
        return testing::AssertionSuccess();
    } catch (const std::exception& error) {
        return testing::AssertionFailure()
               << "raised a " << typeid(error).name() << " instead: " << error.what();
    }
    return testing::AssertionFailure() << "raised nothing";
}

template <typename Error, typename Action>
testing::AssertionResult Raises(Action&& action) {
    return Raises<Error>(std::forward<Action>(action), [](const Error&) {});
}

}  // namespace velmora::test
