#pragma once

#include <string>

namespace velmora::test {

// Windows only: the tests' texts are UTF-8, the system's UTF-16.
std::wstring Wide(const std::string& text);
std::string Utf8(const std::wstring& text);

}  // namespace velmora::test
