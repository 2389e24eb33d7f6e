#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "engine/engine.h"
#include "engine/wide_path.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "support/wide_text_win.h"

namespace velmora::test {

using namespace engine;

namespace {

struct PathCase {
    const char* name;
    const char* given;     // UTF-8; "<cwd>" stands for the current folder, "<drive>" for its drive
    const char* expected;  // the same
};

void PrintTo(const PathCase& value, std::ostream* out) {
    *out << value.name;
}

// The text with every "<cwd>" and "<drive>" replaced.
std::string Expand(std::string text, const std::string& cwd) {
    for (const auto& [mark, value] :
         {std::pair<std::string, std::string>{"<cwd>", cwd},
          std::pair<std::string, std::string>{"<drive>", cwd.substr(0, 2)}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

class LiteralPath : public testing::TestWithParam<PathCase> {};

// Every path is opened in its "\\?\" form, made absolute with each name exactly as given: a
// trailing dot or space stays, "." and ".." stay, "/" becomes "\".
TEST_P(LiteralPath, EveryNameKept) {
    TempDir dir;
    wchar_t was[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, was);
    ASSERT_TRUE(::SetCurrentDirectoryW(Wide(dir.Path()).c_str()));
    const std::string cwd = dir.Path();
    const std::wstring got = WidePath(Expand(GetParam().given, cwd));
    ::SetCurrentDirectoryW(was);
    EXPECT_EQ(Utf8(got), Expand(GetParam().expected, cwd));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LiteralPath,
    testing::Values(
        PathCase{"Drive", "C:\\photos\\p.jpg", "\\\\?\\C:\\photos\\p.jpg"},
        PathCase{"TrailingDotAndSpace", "C:\\dir.\\dir \\p.jpg.", "\\\\?\\C:\\dir.\\dir \\p.jpg."},
        PathCase{"DotsNotFolded", "C:\\a\\.\\..\\p.jpg", "\\\\?\\C:\\a\\.\\..\\p.jpg"},
        PathCase{"ForwardSlashes", "C:/dir./p.jpg", "\\\\?\\C:\\dir.\\p.jpg"},
        PathCase{"RunsOfSeparators", "C:\\\\dir\\/p.jpg", "\\\\?\\C:\\dir\\p.jpg"},
        PathCase{"Share", "\\\\server\\share\\dir.\\p.jpg",
                 "\\\\?\\UNC\\server\\share\\dir.\\p.jpg"},
        PathCase{"ShareWithSlashes", "//server/share/p.jpg", "\\\\?\\UNC\\server\\share\\p.jpg"},
        PathCase{"LiteralAlready", "\\\\?\\C:\\dir./p.jpg", "\\\\?\\C:\\dir./p.jpg"},
        PathCase{"DeviceNamespace", "\\\\.\\C:\\dir.\\p.jpg", "\\\\?\\C:\\dir.\\p.jpg"},
        PathCase{"Relative", "dir.\\p.jpg", "\\\\?\\<cwd>\\dir.\\p.jpg"},
        PathCase{"RelativeWithDots", ".\\..\\p.jpg", "\\\\?\\<cwd>\\.\\..\\p.jpg"},
        PathCase{"FromTheDrivesRoot", "\\dir.\\p.jpg", "\\\\?\\<drive>\\dir.\\p.jpg"},
        PathCase{"DriveRelative", "<drive>dir.\\p.jpg", "\\\\?\\<cwd>\\dir.\\p.jpg"},
        PathCase{"NamesInAnyScript", "C:\\照片.\\사진 😀.jpg", "\\\\?\\C:\\照片.\\사진 😀.jpg"}),
    RowName());

// A path is looked at as it was given, never as a look-alike: where only "dir" exists,
// "dir.\\p.jpg" and "dir \\p.jpg" are missing. A path that cannot be looked at as given (".." is
// no name a volume takes, nor is "<") is named rather than passed over.
TEST(LiteralPath, LookedAtAsGiven) {
    TempDir dir;
    MakeFolder(dir / "dir");
    WriteFile(dir / "dir\\p.jpg", "x");
    EXPECT_TRUE(engine::FileExistsOrRaise(dir / "dir\\p.jpg"));
    EXPECT_FALSE(engine::FileExistsOrRaise(dir / "dir.\\p.jpg"));
    EXPECT_FALSE(engine::FileExistsOrRaise(dir / "dir \\p.jpg"));
    EXPECT_FALSE(engine::FileExistsOrRaise(dir / "missing\\p.jpg"));
    for (const std::string& path : {dir / "dir\\..\\dir\\p.jpg", dir / "dir\\a<b.jpg"}) {
        EXPECT_TRUE(Raises<EngineError>([&] { engine::FileExistsOrRaise(path); },
                                        [&](const EngineError& error) {
                                            ExpectHeadThenSystemMessage(error,
                                                                        CannotOpenHead(path));
                                        }))
            << path;
    }
}

}  // namespace
}  // namespace velmora::test
