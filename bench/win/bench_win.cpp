// The Windows program's window under Wine (TForm1 on the Win32 front end, the real list view,
// real window messages), with photos named 照片000000.jpg on: intake by one drop of every photo on
// the empty list, and 清除隐私 over all of them, in time per row at 1,000 and 10,000 photos,
// each beside a floor that does the same work straight against Win32 in UTF-16; meanwhile a
// second thread sends the window WM_NULL every 20 ms, and the longest wait for an answer is how
// long the window went without reading its messages. Also what the conversions between the
// program's UTF-8 and the system's UTF-16 cost one dropped row, and a sort by file name. With
// --dialog, selecting every photo of a folder at once in the open dialog, with the picture pane
// and without it. Prints figures; it stops with an error when a result is wrong.
//
// bench_win [--dir FOLDER] [--rows N]... [--rounds N] [--quick] [--dialog FOLDER]
//   --dir     where the temporary photos go (default: the temporary folder)
//   --rows    a list size (repeatable; default 1000 and 10000)
//   --rounds  samples per figure (default 3); each figure is the median, each wait the longest
//   --quick   200 rows and one round: the result checks run
//   --dialog  the open dialog over the photos of FOLDER (bench/win/make-camera-photos.sh)
// Run it with scripts/wine-run, pinned as docs/windows.md describes.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "answer_gap.h"
#include "bench_clock.h"
#include "bench_options.h"
#include "dialog_bench.h"
#include "engine/engine.h"
#include "engine/wide_path.h"
#include "form/UnitMain.h"
#include "form/error_box.h"
#include "photo_corpus.h"
#include "statistics.h"
#include "ui/win/wide_text.h"
#include "ui/win/win32_button.h"
#include "ui/win/win32_form.h"
#include "ui/win/win32_list_view.h"
#include "ui/win/win32_platform.h"
#include "window_messages.h"

namespace velmora::bench {

using namespace engine;
using namespace form;

namespace {

constexpr std::size_t kPhotoSize = 200;
constexpr std::size_t kExifPayload = 64;

// What 清除隐私 must do at the least, written straight against Win32: strip every photo that
// exists, examine each again, write its status into the list view and set the title when its
// text changes, the list's drawing held meanwhile. Returns the photos still carrying Exif data.
int FloorClearing(HWND window, HWND list, const std::vector<std::string>& paths) {
    static const std::wstring found_text = ui::win::Widen(kStatusFound);
    static const std::wstring not_found_text = ui::win::Widen(kStatusNotFound);
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (const std::string& path : paths) {
        try {
            if (FileExistsOrRaise(path)) {
                ProcessExif(path, path);
            }
        } catch (...) {
        }
    }
    wchar_t title[256] = {};
    ::GetWindowTextW(window, title, 256);
    int found = 0;
    for (std::size_t row = 0; row < paths.size(); ++row) {
        const bool exif = FileExistsOrRaise(paths[row]) && ProcessExif(paths[row], "");
        found += exif ? 1 : 0;
        LVITEMW item{};
        item.iSubItem = 1;
        item.pszText = const_cast<wchar_t*>(exif ? found_text.c_str() : not_found_text.c_str());
        ::SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
        wchar_t counts[256];
        std::swprintf(counts, 256, L"Velmora---共%d个文件，其中%d个发现隐私信息",
                      static_cast<int>(paths.size()), found);
        if (std::wcscmp(counts, title) != 0) {
            ::SetWindowTextW(window, counts);
            std::wcscpy(title, counts);
        }
    }
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    return found;
}

bool IsJpegName(const std::wstring& name) {
    const std::size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos || dot < name.rfind(L'\\')) {
        return false;
    }
    std::wstring extension = name.substr(dot);
    for (wchar_t& c : extension) {
        c = c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    }
    return extension == L".jpg" || extension == L".jpeg";
}

// Whether the photo starts with an Exif segment: opened unshared for reading and writing, as
// the engine opens it, and its ten head bytes read with one call.
bool ProbeExif(const std::wstring& path) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(file != INVALID_HANDLE_VALUE && ::GetFileType(file) == FILE_TYPE_DISK,
          "the floor cannot open a photo");
    unsigned char head[10] = {};
    DWORD got = 0;
    ::ReadFile(file, head, sizeof head, &got, nullptr);
    ::CloseHandle(file);
    return got == sizeof head && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF &&
           head[3] == 0xE1 && std::memcmp(head + 6, "Exif", 4) == 0;
}

// What a drop of photos must do at the least, written straight against Win32 in UTF-16, as the
// shell hands the names over: read each name whole, check its extension and that it names a
// file, probe it (both by the name's literal "\\?\" form, as the program must open a path
// exactly as given), look up its icon by the name, add its row with name, status and folder, and
// release the drop, the list's drawing held meanwhile. Returns the photos with Exif data.
int FloorIntake(HWND list, HDROP drop) {
    static const std::wstring found_text = ui::win::Widen(kStatusFound);
    static const std::wstring not_found_text = ui::win::Widen(kStatusNotFound);
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    int found = 0;
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        const UINT length = ::DragQueryFileW(drop, index, nullptr, 0);
        std::wstring name(std::size_t{length} + 1, L'\0');
        name.resize(::DragQueryFileW(drop, index, name.data(), length + 1));
        const std::wstring literal = L"\\\\?\\" + name;  // the shell hands full paths
        const DWORD attributes = ::GetFileAttributesW(literal.c_str());
        if (!IsJpegName(name) || attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            continue;
        }
        const bool exif = ProbeExif(literal);
        found += exif ? 1 : 0;
        SHFILEINFOW info{};
        ::SHGetFileInfoW(name.c_str(), FILE_ATTRIBUTE_ARCHIVE, &info, sizeof info,
                         SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES);
        std::wstring folder = name.substr(0, name.rfind(L'\\') + 1);
        std::wstring caption = name.substr(folder.size());
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = ListView_GetItemCount(list);
        item.pszText = caption.data();
        item.iImage = info.iIcon;
        const int row = static_cast<int>(
            ::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        LVITEMW text{};
        text.iSubItem = 1;
        text.pszText = const_cast<wchar_t*>(exif ? found_text.c_str() : not_found_text.c_str());
        ::SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(&text));
        text.iSubItem = 2;
        text.pszText = folder.data();
        ::SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(&text));
    }
    ::DragFinish(drop);
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    return found;
}

// The conversions between UTF-8 and UTF-16 that one dropped row makes, timed alone: the name
// from the drop to UTF-8; the path to UTF-16 for the existence check, the probe's open and the
// icon; name, status and folder to UTF-16 for the list view. Seconds per row.
double ConversionsPerRow(const std::vector<std::string>& paths) {
    std::vector<std::wstring> dropped;
    std::vector<std::string> captions;
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        dropped.push_back(ui::win::Widen(path));
        const std::size_t slash = path.rfind('\\') + 1;
        folders.push_back(path.substr(0, slash));
        captions.push_back(path.substr(slash));
    }
    constexpr int kRepeats = 20;
    volatile std::size_t sink = 0;
    const auto start = Clock::now();
    {
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            for (std::size_t i = 0; i < paths.size(); ++i) {
                const std::string path = ui::win::Narrow(dropped[i]);
                std::size_t made = WidePath(path).size() + WidePath(path).size();
                made += ui::win::Widen(path).size() + ui::win::Widen(captions[i]).size();
                made += ui::win::Widen(i % 2 == 0 ? kStatusFound : kStatusNotFound).size();
                made += ui::win::Widen(folders[i]).size();
                sink = sink + made;
            }
        }
    }
    return SecondsSince(start) / (kRepeats * static_cast<double>(paths.size()));
}

class Session {
  public:
    Session() : platform_(::GetModuleHandleW(nullptr)) {
        platform_.App().SetOnException([](const std::exception& error) {
            Fail(std::string("an error reached the message loop: ") + error.what());
        });
        form_ = std::make_unique<TForm1>(platform_);
        form_->Window().Show();
    }

    HWND List() { return static_cast<ui::win::Win32ListView*>(form_->lvPicList)->Handle(); }
    HWND Window() { return static_cast<ui::win::Win32Form&>(form_->Window()).Handle(); }
    HWND Button(const char* name) {
        return static_cast<ui::win::Win32Button&>(form_->Window().FindButton(name)).Handle();
    }
    void Press(const char* name) { ::SendMessageW(Button(name), BM_CLICK, 0, 0); }
    // Drops a block the shell made (outside the time taken) on the list and handles it.
    void Drop(HGLOBAL drop) {
        ::PostMessageW(List(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        platform_.Win32App().ProcessMessages();
    }
    void ClickHeader(int column) {
        driver::PostHeaderClick(List(), column);
        platform_.Win32App().ProcessMessages();
    }
    // Lets the window paint what changed, outside the timed parts.
    void Settle() { platform_.Win32App().ProcessMessages(); }
    TForm1& Form() { return *form_; }

  private:
    ui::win::Win32Platform platform_;
    std::unique_ptr<TForm1> form_;
};

std::wstring Caption(HWND list, int row) {
    wchar_t text[MAX_PATH] = {};
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
    return text;
}

// Whether the list's names stand in one order, up or down.
bool SortedByName(HWND list) {
    std::vector<std::wstring> names;
    for (int row = 0; row < ListView_GetItemCount(list); ++row) {
        names.push_back(Caption(list, row));
    }
    return std::is_sorted(names.begin(), names.end()) ||
           std::is_sorted(names.rbegin(), names.rend());
}

// The figures of one list size: time per row of the window and its floor, and the longest wait
// for an answer while the window worked.
struct Work {
    std::vector<double> window;
    std::vector<double> floor;
    double longest_wait_ms = 0;

    void Print(int rows) const {
        const double window_row = Median(window) / rows;
        const double floor_row = Median(floor) / rows;
        std::printf("  %8d %12.1f %12.1f %12.2fx %12.1f\n", rows, window_row * 1e6, floor_row * 1e6,
                    window_row / floor_row, longest_wait_ms);
    }
};

void PrintHeader(const char* title, int rounds) {
    std::printf("\n%s, median of %d rounds\n", title, rounds);
    std::printf("  %8s %12s %12s %13s %12s\n", "rows", "window us", "floor us", "window/floor",
                "longest ms");
}

// rounds times over the first count photos: the floor's intake on the empty list; the window's
// intake by one drop; 清除隐私 through the window; and, the photos put back, the floor's
// clearing over the same rows. The window's work runs while a second thread sends it messages.
void Measure(Session& session, const PhotoCorpus& photos, int count, int rounds, Work& intake,
             Work& clearing) {
    const std::vector<std::string> paths = photos.First(count);
    const int with_exif = photos.WithExif(count);
    for (int round = 0; round < rounds; ++round) {
        session.Press("btnClearList");
        session.Settle();
        photos.Restore(count);
        HGLOBAL drop = driver::MakeDrop(paths);
        int found = 0;
        intake.floor.push_back(
            Seconds([&] { found = FloorIntake(session.List(), static_cast<HDROP>(drop)); }));
        session.Settle();
        Check(ListView_GetItemCount(session.List()) == count && found == with_exif,
              "the floor took in the dropped photos wrong");
        ListView_DeleteAllItems(session.List());

        drop = driver::MakeDrop(paths);
        driver::AnswerGap intake_gap(session.Window());
        intake.window.push_back(Seconds([&] { session.Drop(drop); }));
        intake.longest_wait_ms = std::max(intake.longest_wait_ms, intake_gap.Stop());
        session.Settle();
        Check(ListView_GetItemCount(session.List()) == count &&
                  session.Form().FoundCount == with_exif,
              "the window took in the dropped photos wrong");

        driver::AnswerGap clearing_gap(session.Window());
        clearing.window.push_back(Seconds([&] { session.Press("btnRemoveExif"); }));
        clearing.longest_wait_ms = std::max(clearing.longest_wait_ms, clearing_gap.Stop());
        session.Settle();
        Check(session.Form().FoundCount == 0, "清除隐私 left photos counted with Exif");
        photos.CheckStripped(count);

        photos.Restore(count);
        clearing.floor.push_back(Seconds([&] {
            Check(FloorClearing(session.Window(), session.List(), paths) == 0,
                  "the floor's clearing left Exif");
        }));
        session.Settle();
        photos.CheckStripped(count);
    }
}

void Run(const Options& options) {
    const int largest = *std::max_element(options.rows.begin(), options.rows.end());
    const PhotoCorpus photos(options.dirs.empty() ? "" : options.dirs.front(), largest, kPhotoSize,
                             kExifPayload, PhotoCorpus::Mix::EveryOtherExif);
    std::printf(
        "bench_win: TForm1 on the Win32 front end, %d photos of %zu bytes in %s, half "
        "with Exif\nfloor: the same work straight against Win32 in UTF-16; longest: the "
        "longest wait for an answer\nto WM_NULL sent every 20 ms while the window "
        "worked\n",
        photos.Count(), kPhotoSize, photos.Folder().c_str());
    Session session;
    std::vector<Work> intake(options.rows.size());
    std::vector<Work> clearing(options.rows.size());
    std::vector<double> sorting;
    for (std::size_t i = 0; i < options.rows.size(); ++i) {
        Measure(session, photos, options.rows[i], options.rounds, intake[i], clearing[i]);
        sorting.push_back(Seconds([&] { session.ClickHeader(0); }) / options.rows[i]);
        session.Settle();
        Check(SortedByName(session.List()), "a click on the name column left the rows unsorted");
    }
    PrintHeader("Intake: one drop of every photo on the empty list, per row", options.rounds);
    for (std::size_t i = 0; i < options.rows.size(); ++i) {
        intake[i].Print(options.rows[i]);
    }
    const int first = options.rows.front();
    const double conversions = ConversionsPerRow(photos.First(first));
    std::printf("  of a row at %d: UTF-8/UTF-16 conversions %.2f us, %.2f%% of the row\n", first,
                conversions * 1e6, 100 * conversions * first / Median(intake.front().window));
    PrintHeader("清除隐私 over every row (both passes), per row", options.rounds);
    for (std::size_t i = 0; i < options.rows.size(); ++i) {
        clearing[i].Print(options.rows[i]);
    }
    std::printf("\nSorting by file name, one click\n");
    for (std::size_t i = 0; i < options.rows.size(); ++i) {
        std::printf("  %8d %12.1f us per row\n", options.rows[i], sorting[i] * 1e6);
    }
}

int Main(int argc, char** argv) {
    Options options;
    options.rounds = 3;
    if (!ReadOptions(argc, argv,
                     "bench_win [--dir FOLDER] [--rows N]... [--rounds N] [--quick] "
                     "[--dialog FOLDER]",
                     options)) {
        return 2;
    }
    if (!options.dialog.empty()) {
        RunDialogBench(options.dialog, options.rounds);
        return 0;
    }
    if (options.rows.empty()) {
        options.rows = options.quick ? std::vector<int>{200} : std::vector<int>{1000, 10000};
    }
    Run(options);
    return 0;
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    return velmora::bench::Main(argc, argv);
}
