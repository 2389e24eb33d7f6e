// The Windows front end under load: photos (with Chinese names) dropped on the real list view in
// batches of 1,000, one privacy clearing over all of them and a sort by file name, through the
// program's own window logic and real window messages. Prints time per row; a list that grows
// must not make rows dearer. A drop of 1,000 photos and the clearing are set beside floors that
// do the same work straight against Win32 in UTF-16, and the conversions between the program's
// UTF-8 and the system's UTF-16 that one dropped row makes are timed alone. Last, one drop of
// every photo and one clearing run while another thread sends the window a message every 20 ms:
// the longest wait for an answer is how long the window went without reading its messages.
// Run it under Wine: scripts/wine-run build/windows/bench/win/bench_win.exe
//
// bench_win [ROWS...]   (default 1000 10000)
// bench_win --dialog FOLDER   the open dialog selecting every photo of FOLDER at once, with and
//                             without its picture pane (bench/win/make-camera-photos.sh)

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "answer_gap.h"
#include "dialog_bench.h"
#include "engine/engine.h"
#include "engine/file_exists.h"
#include "engine/wide_path.h"
#include "form/UnitMain.h"
#include "form/error_box.h"
#include "photo_files.h"
#include "ui/win/wide_text.h"
#include "ui/win/win32_button.h"
#include "ui/win/win32_form.h"
#include "ui/win/win32_list_view.h"
#include "ui/win/win32_platform.h"
#include "window_messages.h"

namespace velmora::bench {
namespace {

constexpr int kBatch = 1000;

double Seconds(const std::function<void()>& run) {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER start{};
    LARGE_INTEGER end{};
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    run();
    ::QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "bench_win: wrong result: %s\n", what);
        std::exit(1);
    }
}

constexpr int kRounds = 3;
constexpr int kIntakeRounds = 5;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What 清除隐私 must do at the least, written straight against Win32: strip every photo that
// exists, examine each again, write its status into the list view and set the title when its
// text changes, the list's drawing held meanwhile. Returns the photos still carrying Exif data.
int FloorClearing(HWND window, HWND list, const std::vector<std::string>& paths) {
    static const std::wstring found_text = ui::win::Widen(kStatusFound);
    static const std::wstring not_found_text = ui::win::Widen(kStatusNotFound);
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (const std::string& path : paths) {
        try {
            if (FileExists(path)) {
                ProcessExif(path, path);
            }
        } catch (...) {
        }
    }
    wchar_t title[256] = {};
    ::GetWindowTextW(window, title, 256);
    int found = 0;
    for (std::size_t row = 0; row < paths.size(); ++row) {
        const bool exif = FileExists(paths[row]) && ProcessExif(paths[row], "");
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
          "the floor opens every photo");
    unsigned char head[10] = {};
    DWORD got = 0;
    ::ReadFile(file, head, sizeof head, &got, nullptr);
    ::CloseHandle(file);
    return got == sizeof head && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF &&
           head[3] == 0xE1 && std::memcmp(head + 6, "Exif", 4) == 0;
}

// What a drop of photos must do at the least, written straight against Win32 in UTF-16, as the
// shell hands the names over: read each name whole, check its extension and that it names a
// file, probe it, look up its icon by the name, add its row with name, status and folder, and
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
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        if (!IsJpegName(name) || attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            continue;
        }
        const bool exif = ProbeExif(name);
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
    const double seconds = Seconds([&] {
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
    });
    return seconds / (kRepeats * static_cast<double>(paths.size()));
}

class Session {
  public:
    Session() : platform_(::GetModuleHandleW(nullptr)) {
        platform_.App().SetOnException([this](const std::exception& error) {
            std::fprintf(stderr, "bench_win: error: %s\n", error.what());
            std::exit(1);
        });
        form_ = std::make_unique<TForm1>(platform_);
        Form1 = form_.get();
        form_->Window().Show();
    }
    ~Session() { Form1 = nullptr; }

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
        velmora::test::PostHeaderClick(List(), column);
        platform_.Win32App().ProcessMessages();
    }
    // Lets the window paint what changed, outside the timed parts.
    void Settle() { platform_.Win32App().ProcessMessages(); }
    TForm1& Form() { return *form_; }

  private:
    ui::win::Win32Platform platform_;
    std::unique_ptr<TForm1> form_;
};

HGLOBAL MakeDrop(const std::vector<std::string>& names, std::size_t first, std::size_t count) {
    return velmora::test::MakeDrop(
        std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(first),
                                 names.begin() + static_cast<std::ptrdiff_t>(first + count)));
}

// A drop of the first 1,000 photos on the empty list through the program, and the floor's, in
// alternating runs; then the conversions of such a row alone.
void CompareIntake(Session& session, const PhotoFiles& photos) {
    const int count = std::min<int>(kBatch, static_cast<int>(photos.Paths().size()));
    const int with_exif = (count + 1) / 2;
    std::vector<double> program;
    std::vector<double> floor;
    for (int round = 0; round < kIntakeRounds; ++round) {
        session.Press("btnClearList");
        session.Settle();
        HGLOBAL drop = MakeDrop(photos.Paths(), 0, static_cast<std::size_t>(count));
        program.push_back(Seconds([&] { session.Drop(drop); }));
        session.Settle();
        Check(ListView_GetItemCount(session.List()) == count &&
                  session.Form().FoundCount == with_exif,
              "the program took in the dropped photos");
        session.Press("btnClearList");
        session.Settle();
        drop = MakeDrop(photos.Paths(), 0, static_cast<std::size_t>(count));
        int found = 0;
        floor.push_back(
            Seconds([&] { found = FloorIntake(session.List(), static_cast<HDROP>(drop)); }));
        session.Settle();
        Check(ListView_GetItemCount(session.List()) == count && found == with_exif,
              "the floor took in the dropped photos");
        ListView_DeleteAllItems(session.List());
    }
    session.Press("btnClearList");
    session.Settle();
    const double row = Median(program) / count;
    const double floor_row = Median(floor) / count;
    const double conversions = ConversionsPerRow(
        std::vector<std::string>(photos.Paths().begin(), photos.Paths().begin() + count));
    std::printf("  drop of %d on the empty list  %10.1f us/row   floor %8.1f us/row   %5.2fx\n",
                count, row * 1e6, floor_row * 1e6, row / floor_row);
    std::printf("  of it UTF-8/UTF-16 conversions %9.2f us/row   %5.2f%% of the row\n",
                conversions * 1e6, 100 * conversions / row);
}

void Run(int rows) {
    PhotoFiles photos(rows);
    Session session;
    std::printf("\n%d photos (%d with Exif)\n", rows, photos.WithExif());
    CompareIntake(session, photos);
    std::printf("  drop, batch of %d      us/row\n", kBatch);
    for (int first = 0; first < rows; first += kBatch) {
        const int count = std::min(kBatch, rows - first);
        HGLOBAL drop = MakeDrop(photos.Paths(), static_cast<std::size_t>(first),
                                static_cast<std::size_t>(count));
        const double seconds = Seconds([&] { session.Drop(drop); });
        session.Settle();
        // Ten lines at most: every batch of a short list, every tenth of a long one.
        const int every = std::max(1, rows / kBatch / 10);
        if ((first / kBatch) % every == 0 || first + count == rows) {
            std::printf("  rows %6d..%6d   %10.1f\n", first + 1, first + count,
                        seconds * 1e6 / count);
        }
    }
    Check(ListView_GetItemCount(session.List()) == rows, "every photo listed");
    Check(session.Form().FoundCount == photos.WithExif(), "photos with Exif counted");

    // Clearing through the window logic, and the least a Win32 program does for the same
    // result, in alternating runs over the same photos restored each time.
    std::vector<double> program;
    std::vector<double> floor;
    for (int round = 0; round < kRounds; ++round) {
        photos.Restore();
        program.push_back(Seconds([&] { session.Press("btnRemoveExif"); }));
        session.Settle();
        Check(session.Form().FoundCount == 0, "no Exif left after clearing");
        photos.Restore();
        floor.push_back(Seconds([&] {
            Check(FloorClearing(session.Window(), session.List(), photos.Paths()) == 0,
                  "no Exif left after the floor's clearing");
        }));
        session.Settle();
    }
    const double clearing = Median(program);
    const double clearing_floor = Median(floor);
    const double sorting = Seconds([&] { session.ClickHeader(0); });
    session.Settle();
    std::printf(
        "  clear privacy (both passes)   %10.1f us/row   %8.2f s   floor %8.1f us/row   "
        "%5.2fx\n",
        clearing * 1e6 / rows, clearing, clearing_floor * 1e6 / rows, clearing / clearing_floor);
    std::printf("  sort by file name             %10.1f us/row   %8.2f s\n", sorting * 1e6 / rows,
                sorting);

    // What the rows cost beside the window: the engine's probe of each photo, and the caption
    // that the clearing rewrites after every row.
    const double probing = Seconds([&] {
        for (const std::string& path : photos.Paths()) {
            ProcessExif(path, "");
        }
    });
    const double captions = Seconds([&] {
        for (int i = 0; i < rows; ++i) {
            session.Form().UpdateTitle();
        }
    });
    std::printf("  for scale: engine probe alone %10.1f us/row,  title rebuilt %7.1f us\n",
                probing * 1e6 / rows, captions * 1e6 / rows);

    // The longest the window leaves a message unanswered while it works.
    session.Press("btnClearList");
    session.Settle();
    photos.Restore();
    HGLOBAL drop = MakeDrop(photos.Paths(), 0, static_cast<std::size_t>(rows));
    velmora::test::AnswerGap intake_gap(session.Window());
    const double intake = Seconds([&] { session.Drop(drop); });
    const double intake_wait = intake_gap.Stop();
    session.Settle();
    Check(ListView_GetItemCount(session.List()) == rows, "every photo listed by one drop");
    velmora::test::AnswerGap clearing_gap(session.Window());
    const double cleared = Seconds([&] { session.Press("btnRemoveExif"); });
    const double clearing_wait = clearing_gap.Stop();
    session.Settle();
    Check(session.Form().FoundCount == 0, "no Exif left after clearing");
    std::printf(
        "  one drop of all %6d        %10.1f us/row   %8.2f s   longest wait for an answer "
        "%7.1f ms\n",
        rows, intake * 1e6 / rows, intake, intake_wait);
    std::printf(
        "  clear privacy, the same       %10.1f us/row   %8.2f s   longest wait for an answer "
        "%7.1f ms\n",
        cleared * 1e6 / rows, cleared, clearing_wait);
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--dialog") == 0) {
        velmora::bench::RunDialogBench(argv[2]);
        return 0;
    }
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {1000, 10000};
    }
    std::printf("bench_win: the real list view through TForm1, times per row\n");
    for (int rows : sizes) {
        velmora::bench::Run(rows);
    }
    return 0;
}
