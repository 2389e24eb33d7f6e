/*
 * Reads the built executable's resources without running it and checks them against the build's
 * settings: its version block through the version API, and its manifest and icons by loading it as
 * a data file. VersionBlock and the Resources fixture give an empty result when the file or
 * resource is missing, so each test asserts on that before reading further. Version strings are
 * checked one key per table row, in the string table that the translation entry names. The icon
 * test walks the group icon's directory entries through to each image resource.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/param_name.h"
#include "support/wide_text_win.h"

namespace velmora::test {
namespace {

// velmora.exe as the build made it; the path and the maker's settings come from the build.
const std::wstring kExe = Wide(VELMORA_EXE);

// Returns the whole version block, or an empty vector when the file has none or the read fails, so
// a test can stop with a single ASSERT on empty.
std::vector<char> VersionBlock() {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(kExe.c_str(), &ignored);
    std::vector<char> block(size);
    // The size test comes first: when size is 0 the vector is already empty and
    // GetFileVersionInfoW is never called.
    if (size == 0 || !::GetFileVersionInfoW(kExe.c_str(), 0, size, block.data())) {
        block.clear();
    }
    return block;
}

struct StringCase {
    std::string name;
    std::string value;
};

void PrintTo(const StringCase& value, std::ostream* out) {
    *out << value.name;
}

class VersionStrings : public testing::TestWithParam<StringCase> {};

TEST_P(VersionStrings, InTheChineseTable) {
    std::vector<char> block = VersionBlock();
    ASSERT_FALSE(block.empty());
    // 080403A8 pairs the language word 0804 with the code page 03A8, which is 936 in hex, the same
    // pair that FixedVersionsAndTranslation expects.
    const std::wstring key = Wide("\\StringFileInfo\\080403A8\\" + GetParam().name);
    wchar_t* text = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        ::VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&text), &length));
    ASSERT_NE(text, nullptr);
    // The resource holds UTF-16, which every system reads the same.
    EXPECT_EQ(Utf8(text), GetParam().value);
}

// Rows whose value is "" still need the key present, because VerQueryValueW must succeed and give
// a non-null text before the value is compared.
INSTANTIATE_TEST_SUITE_P(
    Keys, VersionStrings,
    testing::Values(StringCase{"FileVersion", VELMORA_VERSION},
                    StringCase{"ProductVersion", VELMORA_VERSION},
                    StringCase{"FileDescription", "一款去除图片中的隐私信息的免费软件"},
                    StringCase{"InternalName", "Velmora"}, StringCase{"ProductName", "Velmora"},
                    StringCase{"CompanyName", VELMORA_MAKER_DOMAIN},
                    StringCase{"URL", VELMORA_MAKER_URL}, StringCase{"Comments", ""},
                    StringCase{"LegalCopyright", ""}, StringCase{"LegalTrademarks", ""},
                    StringCase{"OriginalFilename", ""}, StringCase{"PrivateBuild", ""},
                    StringCase{"SpecialBuild", ""}),
    RowName());

TEST(VersionInformation, FixedVersionsAndTranslation) {
    std::vector<char> block = VersionBlock();
    ASSERT_FALSE(block.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    WORD* translation = nullptr;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                                 reinterpret_cast<void**>(&translation), &length));
    // Translation is a list of language and code page WORD pairs; 4 bytes means exactly one pair,
    // read below as translation[0] and translation[1].
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0804);
    EXPECT_EQ(translation[1], 936);
}

class Resources : public testing::Test {
  protected:
    // Loading as a data file lets the resources be read without the module's code being run; a
    // failed load leaves exe_ null, which each test asserts on first.
    Resources() : exe_(::LoadLibraryExW(kExe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    ~Resources() override {
        if (exe_ != nullptr) {
            ::FreeLibrary(exe_);
        }
    }

    // Gives the raw resource bytes, or an empty string when no resource has that name and type, so
    // a missing manifest fails its find checks instead of dereferencing null.
    std::string Bytes(const wchar_t* name, const wchar_t* type) {
        HRSRC found = ::FindResourceW(exe_, name, type);
        if (found == nullptr) {
            return std::string();
        }
        const auto* data = static_cast<const char*>(::LockResource(::LoadResource(exe_, found)));
        return std::string(data, ::SizeofResource(exe_, found));
    }

    HMODULE exe_;
};

TEST_F(Resources, ManifestAsksForCommonControls6AndNoRaisedRights) {
    ASSERT_NE(exe_, nullptr);
    // Type 24 is RT_MANIFEST, and name 1 is the manifest that an executable is started with.
    const std::string manifest = Bytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    // Each fragment must appear as an exact substring, so attribute order, quoting and spacing in
    // the manifest have to stay as written here.
    for (const char* part :
         {"<assemblyIdentity type=\"win32\" name=\"Velmora.Velmora\" version=\"" VELMORA_VERSION
          "\" processorArchitecture=\"*\"/>",
          "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\" "
          "processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"",
          "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
}

// Per-monitor DPI aware: Windows 10 from 1703 on reads PerMonitorV2, 1607 PerMonitor, 8.1 the
// older element's "true/pm", and 7 and 8 read that as system-aware. (Wine 8 treats every
// program alike, so only the manifest itself can be checked here.)
TEST_F(Resources, ManifestDeclaresPerMonitorDpiAwarenessWithFallbacks) {
    ASSERT_NE(exe_, nullptr);
    const std::string manifest = Bytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    for (const char* part :
         {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
          "PerMonitorV2, PerMonitor</dpiAwareness>",
          "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm"
          "</dpiAware>",
          "<application xmlns=\"urn:schemas-microsoft-com:asm.v3\">"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
}

#pragma pack(push, 2)
// One entry of a group icon directory. The 2-byte packing makes it 1+1+1+1+2+2+4+2 = 14 bytes,
// which the offsets and the size check below rely on.
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bit_count;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// Counts every name the enumeration reports; returning TRUE means it never stops early.
BOOL CALLBACK CountName(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST_F(Resources, OneIconGroupWith48And32PixelImagesAt32Bits) {
    ASSERT_NE(exe_, nullptr);
    int groups = 0;
    ::EnumResourceNamesW(exe_, MAKEINTRESOURCEW(14), CountName,
                         reinterpret_cast<LONG_PTR>(&groups));
    EXPECT_EQ(groups, 1);
    const std::string group = Bytes(L"MAINICON", MAKEINTRESOURCEW(14));
    // The directory opens with a 6-byte header of three WORDs, and the entry count is the third of
    // them, at offset 4.
    ASSERT_GE(group.size(), 6u);
    WORD count = 0;
    std::memcpy(&count, group.data() + 4, sizeof count);
    ASSERT_EQ(count, 2);
    // Two entries make 6 + 2 × 14 = 34 bytes; any other size means the header and entries do not
    // match.
    ASSERT_EQ(group.size(), 6 + 2 * sizeof(GroupIconEntry));
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i) {
        GroupIconEntry entry{};
        // Entry i starts at 6 + 14 × i: byte 6 for the first entry, byte 20 for the second.
        std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
        sizes.push_back(entry.width);
        EXPECT_EQ(entry.height, entry.width);
        EXPECT_EQ(entry.bit_count, 32);
        // The image itself: a 32-bit bitmap of that size that the system makes an icon of.
        const std::string image = Bytes(MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));
        // Each image is a resource of type 3 (RT_ICON), and its data begins with a
        // BITMAPINFOHEADER.
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        BITMAPINFOHEADER header{};
        std::memcpy(&header, image.data(), sizeof header);
        // Only the width is compared, because an icon bitmap's height counts the colour and mask
        // rows together and would be twice the width.
        EXPECT_EQ(header.biWidth, entry.width);
        EXPECT_EQ(header.biBitCount, 32);
        HICON icon = ::CreateIconFromResourceEx(
            reinterpret_cast<BYTE*>(const_cast<char*>(image.data())),
            static_cast<DWORD>(image.size()), TRUE, 0x00030000, entry.width, entry.width, 0);
        EXPECT_NE(icon, nullptr);
        ::DestroyIcon(icon);
    }
    // The order is checked too: the directory must list the 48-pixel image before the 32-pixel
    // one.
    EXPECT_EQ(sizes, (std::vector<int>{48, 32}));
}

}  // namespace
}  // namespace velmora::test
