/*
 * Builds the exact texts the tests expect the program to show, and checks an engine error's text
 * against its expected head. For a file held open elsewhere, the system's own message for that
 * refusal is used, and a closing period is added only when the message lacks one.
 */
#include "support/texts.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "engine/system_error.h"

namespace velmora::test {

using namespace engine;

namespace {

// The system's error number for a file that is open elsewhere: a refused write lease or lock on
// POSIX, a sharing violation on Windows.
#ifdef _WIN32
constexpr int kHeldElsewhere = 32;  // ERROR_SHARING_VIOLATION
#else
constexpr int kHeldElsewhere = EAGAIN;
#endif

}  // namespace

std::string Title(int files, int found) {
    return "Velmora---共" + std::to_string(files) + "个文件，其中" + std::to_string(found) +
           "个发现隐私信息";
}

std::string CannotOpenHead(const std::string& path) {
    return "Cannot open file \"" + path + "\". ";
}

std::string CannotCreateHead(const std::string& path) {
    return "Cannot create file \"" + path + "\". ";
}

void ExpectHeadThenSystemMessage(const EngineError& error, const std::string& head) {
    const std::string text = error.what();
    // rfind with start position 0 returns 0 only when text begins with head.
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_GT(text.size(), head.size()) << "no system message: " << text;
    EXPECT_NE(error.Code(), 0) << text;
}

std::string HeldPhotoBoxText(const std::string& path) {
    const std::string message = SystemErrorMessage(kHeldElsewhere);
    const std::string text = CannotOpenHead(path) + message;
    // For example, a message ending in "." is used as it is, while an empty one or one without a
    // final period gets "." appended.
    return !message.empty() && message.back() == '.' ? text : text + ".";
}

std::string HeldPhotosBoxText(const std::vector<std::string>& paths) {
    std::string text = "无法打开以下 " + std::to_string(paths.size()) + " 张照片，未加入列表：";
    for (const std::string& path : paths) {
        text += LineBreak() + ("\"" + path + "\"");
    }
    const std::string message = SystemErrorMessage(kHeldElsewhere);
    text += LineBreak() + message;
    return !message.empty() && message.back() == '.' ? text : text + ".";
}

std::string TooLargeText(const std::string& path) {
    // A pointer narrower than 8 bytes marks a 32-bit build, the only case that adds the advice.
    const char* const advice = sizeof(void*) < 8 ? "（64 位 Windows 上请改用 64 位版本）" : "";
    return std::string("照片太大，超出了本程序可用的内存，未作任何改动") + advice + "：\"" + path +
           "\"";
}

}  // namespace velmora::test
