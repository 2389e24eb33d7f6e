#include "form/UnitMain.h"

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/photo_too_large.h"
#include "form/damaged_photos.h"
#include "form/form1_layout.h"
#include "form/path_text.h"
#include "form/pic_columns.h"
#include "form/unopened_photos.h"
#include "form/web_addresses.h"
#include "text/ascii_case.h"
#include "text/sort_order.h"
#include "ui/jpeg_name.h"

namespace velmora::form {

bool SortAscending = false;

const char* const kStatusFound = "发现隐私数据";
const char* const kStatusNotFound = "不含隐私数据";

namespace {

constexpr const char kProductName[] = "Velmora";

// Calls Finish when it goes out of scope, so a drop is released on every path.
class DropFinisher {
  public:
    explicit DropFinisher(ui::Drop& drop) : drop_(drop) {}
    ~DropFinisher() { drop_.Finish(); }
    DropFinisher(const DropFinisher&) = delete;
    DropFinisher& operator=(const DropFinisher&) = delete;

  private:
    ui::Drop& drop_;
};

// The text of a row's column, or "" where the row has no such sub-item.
std::string ColumnTextOrEmpty(const ui::ListItem& item, std::int32_t column) {
    return column > 0 && column - 1 >= item.SubItemCount() ? std::string()
                                                           : ui::ColumnText(item, column);
}

}  // namespace

// A piece of work in hand, from its first photo to its last. Between two photos the window
// reads its messages whenever kMessageInterval has passed since it last did; from the first time
// on, the three buttons are disabled and the window shows that it is busy and how far the work
// has come. Work that ends before that shows nothing, since the window could not have drawn it.
class TForm1::WorkInHand {
  public:
    WorkInHand(TForm1& form, int total) : form_(form), total_(total), last_read_(form.now_()) {
        form_.working_ = true;
        form_.stop_work_ = form_.session_ended_;
    }
    ~WorkInHand() {
        if (shown_) {
            form_.window_->SetBusy(false);
            form_.EnableButtons(true);
        }
        form_.working_ = false;
    }
    WorkInHand(const WorkInHand&) = delete;
    WorkInHand& operator=(const WorkInHand&) = delete;

    // Called before each photo, done being the photos finished so far; false once the work is
    // to stop (the window is closing, or the session ending).
    bool GoOn(int done) {
        if (form_.now_() - last_read_ >= kMessageInterval) {
            if (!shown_) {
                shown_ = true;
                form_.EnableButtons(false);
                form_.window_->SetBusy(true);
            }
            form_.window_->SetProgress(done, total_);
            form_.platform_.App().ProcessMessages();
            last_read_ = form_.now_();
        }
        return !form_.stop_work_;
    }

  private:
    TForm1& form_;
    int total_;
    std::chrono::steady_clock::time_point last_read_;
    bool shown_ = false;
};

template <class Handler>
void TForm1::HandleEvent(Handler handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        if (!close_held_ || working_) {
            throw;
        }
        // The error is shown while the window is still there, and the window closes after.
        platform_.App().ReportError(error);
    }
    if (close_held_ && !working_) {
        close_held_ = false;
        window_->Close();
    }
}

TForm1::TForm1(ui::Platform& platform, Clock now)
    : platform_(platform), now_(std::move(now)), window_(platform.App().CreateForm(Form1Layout())) {
    btnSelectImages = &window_->FindButton("btnSelectImages");
    btnClearList = &window_->FindButton("btnClearList");
    btnRemoveExif = &window_->FindButton("btnRemoveExif");
    lblURL = &window_->FindLabel("lblURL");
    lvPicList = &window_->FindListView("lvPicList");
    ImageListSystem = &window_->FindImageList("ImageListSystem");
    dlgOpenPic = &window_->FindOpenDialog("dlgOpenPic");

    btnSelectImages->SetOnClick([this] { HandleEvent([this] { btnSelectImagesClick(); }); });
    btnClearList->SetOnClick([this] { btnClearListClick(); });
    btnRemoveExif->SetOnClick([this] { HandleEvent([this] { btnRemoveExifClick(); }); });
    lvPicList->SetOnColumnClick([this](int column) { lvPicListColumnClick(column); });
    lblURL->SetOnMouseEnter([this] { lblURLMouseEnter(); });
    lblURL->SetOnMouseLeave([this] { lblURLMouseLeave(); });
    lblURL->SetOnClick([this] { lblURLClick(); });
    lblURL->SetOnDblClick([this] { lblURLDblClick(); });
    window_->SetOnCloseQuery([this](bool& can_close) { FormCloseQuery(can_close); });
    window_->SetOnClose([this] { FormClose(); });
    window_->SetOnSessionEnd([this] { FormEndSession(); });

    FormCreate();
}

TForm1::~TForm1() {
    // The hook calls into this object: it must not outlive it.
    platform_.App().SetOnMessage(nullptr);
}

void TForm1::FormCreate() {
    PicPathList = std::make_unique<PathList>();
    ImageListSystem->ShareHandle(GetSysImageList());
    AllowDropMessages();
    window_->AcceptDroppedFiles();
    lvPicList->AcceptDroppedFiles();
    platform_.App().SetOnMessage([this](ui::AppMessage& message, bool& handled) {
        HandleEvent([&] { AppMessage(message, handled); });
    });
}

void TForm1::FormCloseQuery(bool& CanClose) {
    if (working_) {
        // Not now: the work stops after the photo in hand, and then the window closes.
        CanClose = false;
        close_held_ = true;
        stop_work_ = true;
    }
}

void TForm1::FormEndSession() {
    // The system ends the program once this returns; since messages are read only between
    // photos, the photo in hand is already finished, and no other is started. The window does
    // not close, so a close held back is dropped.
    session_ended_ = true;
    stop_work_ = true;
    close_held_ = false;
}

void TForm1::EnableButtons(bool enabled) {
    btnSelectImages->SetEnabled(enabled);
    btnClearList->SetEnabled(enabled);
    btnRemoveExif->SetEnabled(enabled);
}

void TForm1::FormClose() {
    if (!PicPathList) {
        return;  // already closed
    }
    PicPathList.reset();
    platform_.SystemShell().OpenAddress(kClosingPageAddress, ui::ShowCommand::ShowMaximized);
}

ui::ImageListHandle TForm1::GetSysImageList() {
    return platform_.SystemShell().SystemSmallImageList();
}

int TForm1::GetFileIconIndex(const std::string& Path) {
    return platform_.SystemShell().FileIconIndex(Path);
}

std::string TForm1::RowPath(const ui::ListItem& Item) const {
    return ui::ColumnText(Item, kFolderColumn) + ui::ColumnText(Item, kFileNameColumn);
}

void TForm1::UpdateTitle() {
    char counts[128];
    std::snprintf(counts, sizeof counts, "---共%d个文件，其中%d个发现隐私信息", PicCount(),
                  static_cast<int>(FoundCount));
    // Setting a window's caption repaints its title bar, which is dear; clearing rebuilds the
    // title after every row, and most rows leave it as it was.
    const std::string title = std::string(kProductName) + counts;
    if (window_->Caption() != title) {
        window_->SetCaption(title);
    }
}

void TForm1::AddPicFile(const std::string& Path) {
    if (!ui::IsJpegName(Path)) {
        return;
    }
    // Where the system takes names in another letter case for the same file, so does the list.
    const std::string key = platform_.NamesIgnoreAsciiCase() ? text::LowerAscii(Path) : Path;
    if (PicPathList->Contains(key)) {
        return;
    }
    if (!engine::FileExistsOrRaise(Path)) {
        return;
    }
    // The photo is examined before anything is added: one that cannot be opened raises here
    // and leaves neither a key nor a half-made row behind.
    const bool found = engine::ProcessExif(Path, "");
    PicPathList->Add(key);
    std::string texts[kPicColumnCount];
    texts[kFileNameColumn] = ExtractFileName(platform_, Path);
    texts[kStatusColumn] = found ? kStatusFound : kStatusNotFound;
    texts[kFolderColumn] = ExtractFilePath(platform_, Path);
    ui::ListItem& item = lvPicList->AddItem();
    item.SetImageIndex(GetFileIconIndex(Path));
    // The caption is the first column's text; the others are its sub-items, added in order.
    item.SetCaption(texts[0]);
    for (int column = 1; column < kPicColumnCount; ++column) {
        item.AddSubItem(texts[column]);
    }
    if (found) {
        ++FoundCount;
    }
}

template <class NameAt>
void TForm1::TakeIn(int count, NameAt name_at) {
    // A photo that cannot be opened adds no row and stops nothing: the intake goes on with the
    // next, and once the rows are in and the title counts them, one error box names every such
    // photo. Any other error ends the intake; the title still counts the rows, and the photos
    // met so far are named before that error is reported.
    std::vector<PhotoListError::Photo> unopened;
    try {
        WorkInHand work(*this, count);
        for (int i = 0; i < count && work.GoOn(i); ++i) {
            const std::string path = name_at(i);
            try {
                AddPicFile(path);
            } catch (const engine::EngineError& error) {
                unopened.push_back({path, error.Code()});
            }
        }
    } catch (...) {
        UpdateTitle();
        try {
            ThrowUnopened(unopened);
        } catch (const std::exception& error) {
            platform_.App().ReportError(error);
        }
        throw;
    }
    UpdateTitle();
    ThrowUnopened(unopened);
}

void TForm1::btnSelectImagesClick() {
    if (working_) {
        return;
    }
    // An error of the dialog itself ends the command without a word; the title is rebuilt all
    // the same, as when the user cancels.
    std::vector<std::string> files;
    try {
        if (dlgOpenPic->Execute()) {
            files = dlgOpenPic->Files();
        }
    } catch (...) {
        files.clear();
    }
    TakeIn(static_cast<int>(files.size()),
           [&files](int index) { return files[static_cast<std::size_t>(index)]; });
}

void TForm1::btnRemoveExifClick() {
    if (working_) {
        return;
    }
    const int count = lvPicList->Count();
    if (count == 0) {
        return;
    }
    // Both passes are one piece of work. Stopped in the first pass, it leaves the rows and the
    // title as they were; stopped in the second, the rows not reached keep their status and the
    // title the count reached. Either way the errors met so far are reported.
    WorkInHand work(*this, 2 * count);
    // First pass: strip every photo in place; a photo that fails is passed over silently,
    // with two exceptions. Every photo whose cut could not be put back is named after the
    // second pass, in one box before anything else, so that no damaged photo is hidden behind a
    // status that reads clean. A photo too large to hold in memory is reported with the errors
    // below, since it will keep its Exif data however often the user tries.
    std::vector<engine::DamagedPhotoError> damaged;
    std::exception_ptr first_error;
    bool stopped = false;
    for (int i = 0; i < count; ++i) {
        if (!work.GoOn(i)) {
            stopped = true;
            break;
        }
        try {
            const std::string path = RowPath(lvPicList->Item(i));
            if (engine::FileExistsOrRaise(path)) {
                engine::ProcessExif(path, path);
            }
        } catch (const engine::DamagedPhotoError& error) {
            damaged.push_back(error);
        } catch (const engine::PhotoTooLarge&) {
            if (!first_error) {
                first_error = std::current_exception();
            }
        } catch (...) {
        }
    }
    engine::ReleaseStripBuffer();  // the cuts are done; the probes below need no buffer
    // Second pass: examine every photo again. A photo that cannot be opened keeps its status
    // (and counts if it still reads "found"); the pass goes on to the last row, and the first
    // such error is reported once the rows are all up to date.
    if (!stopped) {
        FoundCount = 0;
        for (int i = 0; i < count && work.GoOn(count + i); ++i) {
            ui::ListItem& item = lvPicList->Item(i);
            try {
                const std::string path = RowPath(item);
                if (!engine::FileExistsOrRaise(path)) {
                    ui::SetColumnText(item, kStatusColumn, kStatusNotFound);
                } else if (engine::ProcessExif(path, "")) {
                    ui::SetColumnText(item, kStatusColumn, kStatusFound);
                    ++FoundCount;
                } else {
                    ui::SetColumnText(item, kStatusColumn, kStatusNotFound);
                }
            } catch (...) {
                if (!first_error) {
                    first_error = std::current_exception();
                }
                if (ColumnTextOrEmpty(item, kStatusColumn) == kStatusFound) {
                    ++FoundCount;
                }
            }
            UpdateTitle();
        }
    }
    if (damaged.size() == 1) {
        throw damaged.front();
    }
    if (!damaged.empty()) {
        throw DamagedPhotos(damaged);
    }
    if (first_error) {
        std::rethrow_exception(first_error);
    }
}

void TForm1::btnClearListClick() {
    if (working_) {
        return;
    }
    lvPicList->Clear();
    PicPathList->Clear();
    FoundCount = 0;
    window_->SetCaption(kProductName);
}

void TForm1::lvPicListColumnClick(int Column) {
    if (working_) {
        return;  // rows being worked on stay where they are
    }
    lvPicList->Sort(PicListCompare, Column);
    SortAscending = !SortAscending;
}

int PicListCompare(const ui::ListItem& Item1, const ui::ListItem& Item2, std::int32_t Param) {
    const int result =
        text::CompareText(ColumnTextOrEmpty(Item1, Param), ColumnTextOrEmpty(Item2, Param));
    return SortAscending ? result : -result;
}

void TForm1::lblURLMouseEnter() {
    lblURL->SetFontColor(kLinkHoverColor);
    lblURL->SetFontStyle(ui::FontStyle::Underline);
}

void TForm1::lblURLMouseLeave() {
    lblURL->SetFontColor(kLinkColor);
    lblURL->SetFontStyle(ui::FontStyle::Plain);
}

void TForm1::lblURLClick() {
    platform_.SystemShell().OpenAddress(kMakerAddress, ui::ShowCommand::Show);
}

void TForm1::lblURLDblClick() {
    lblURLClick();
}

void TForm1::AllowDropMessages() {
    if (std::unique_ptr<ui::MessageFilter> filter = platform_.SystemShell().LookupMessageFilter()) {
        filter->Allow(ui::FilteredMessage::CopyGlobalData);
        filter->Allow(ui::FilteredMessage::DropFiles);
    }
}

void TForm1::AppMessage(ui::AppMessage& Msg, bool& Handled) {
    if (Msg.kind != ui::AppMessage::Kind::DropFiles || Msg.drop == nullptr) {
        return;
    }
    if (Msg.window != lvPicList && Msg.window != window_.get()) {
        return;
    }
    DropFinisher finisher(*Msg.drop);
    if (!PicPathList || working_) {
        // The window has closed, or other work is in hand: the drop is released, nothing is
        // taken.
        Handled = true;
        return;
    }
    Handled = true;
    ui::Drop& drop = *Msg.drop;
    TakeIn(static_cast<int>(drop.Count()),
           [&drop](int index) { return drop.Path(static_cast<unsigned>(index)); });
}

}  // namespace velmora::form
