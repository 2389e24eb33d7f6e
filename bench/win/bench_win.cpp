// The Windows front end under load: photos dropped on the real list view in batches of 1,000,
// one privacy clearing over all of them and a sort by file name, through the program's own
// window logic and real window messages. Prints time per row; a list that grows must not make
// rows dearer. Run it under Wine: scripts/wine-run build/windows/bench/win/bench_win.exe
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

#include "dialog_bench.h"
#include "engine/engine.h"
#include "engine/file_exists.h"
#include "form/UnitMain.h"
#include "form/error_box.h"
#include "photo_files.h"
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What 清除隐私 must do at the least, written straight against Win32: strip every photo that
// exists, examine each again, write its status into the list view and set the title when its
// text changes, the list's drawing held meanwhile. Returns the photos still carrying Exif data.
int FloorClearing(HWND window, HWND list, const std::vector<std::string>& paths) {
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (const std::string& path : paths) {
        try {
            if (FileExists(path)) {
                ProcessExif(path, path);
            }
        } catch (...) {
        }
    }
    char title[256] = {};
    ::GetWindowTextA(window, title, sizeof title);
    int found = 0;
    for (std::size_t row = 0; row < paths.size(); ++row) {
        const bool exif = FileExists(paths[row]) && ProcessExif(paths[row], "");
        found += exif ? 1 : 0;
        LVITEMA item{};
        item.iSubItem = 1;
        item.pszText = const_cast<char*>(exif ? kStatusFound : kStatusNotFound);
        ::SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        char counts[256];
        std::snprintf(counts, sizeof counts, "Velmora---共%d个文件，其中%d个发现隐私信息",
                      static_cast<int>(paths.size()), found);
        if (std::strcmp(counts, title) != 0) {
            ::SetWindowTextA(window, counts);
            std::strcpy(title, counts);
        }
    }
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    return found;
}

class Session {
  public:
    Session() : platform_(::GetModuleHandleA(nullptr)) {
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
    void Press(const char* name) { ::SendMessageA(Button(name), BM_CLICK, 0, 0); }
    void Drop(const std::vector<std::string>& names, std::size_t first, std::size_t count) {
        const std::vector<std::string> batch(
            names.begin() + static_cast<std::ptrdiff_t>(first),
            names.begin() + static_cast<std::ptrdiff_t>(first + count));
        ::PostMessageA(List(), WM_DROPFILES,
                       reinterpret_cast<WPARAM>(velmora::test::MakeDrop(batch)), 0);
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

void Run(int rows) {
    PhotoFiles photos(rows);
    Session session;
    std::printf("\n%d photos (%d with Exif)\n", rows, photos.WithExif());
    std::printf("  drop, batch of %d      us/row\n", kBatch);
    for (int first = 0; first < rows; first += kBatch) {
        const int count = std::min(kBatch, rows - first);
        const double seconds = Seconds([&] {
            session.Drop(photos.Paths(), static_cast<std::size_t>(first),
                         static_cast<std::size_t>(count));
        });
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
