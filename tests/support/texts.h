#pragma once

#include <string>
#include <vector>

#include "engine/engine_error.h"

namespace velmora::test {

// The texts the program shows, written out as the user reads them, so that no test takes the
// text it expects from the code it tests.

// A row's status.
constexpr char kFound[] = "发现隐私数据";
constexpr char kNotFound[] = "不含隐私数据";

// The window's title with its counts: "Velmora---共<files>个文件，其中<found>个发现隐私信息".
std::string Title(int files, int found);

// The start of the engine's error for a file that cannot be opened, or created, up to the
// system's message: "Cannot open file "<path>". ".
std::string CannotOpenHead(const std::string& path);
std::string CannotCreateHead(const std::string& path);
// Expects the error's text to be head and then the system's own message, and the error to
// carry the system's error number.
void ExpectHeadThenSystemMessage(const engine::EngineError& error, const std::string& head);

// The error box of a photo that another program (or another handle of this one) holds open:
// the engine's "Cannot open file" text with the system's message for that refusal, and the
// period the box puts behind a message that does not end in one.
std::string HeldPhotoBoxText(const std::string& path);
// The error box of two or more photos (at most ten) that other programs hold open, after an
// intake: "无法打开以下 <N> 张照片，未加入列表：", each path in quotes on its own line, then the
// system's message for that refusal, and the box's period.
std::string HeldPhotosBoxText(const std::vector<std::string>& paths);

// The error (and its box) of a photo too large to hold in memory; a 32-bit program advises the
// 64-bit one.
std::string TooLargeText(const std::string& path);

}  // namespace velmora::test
