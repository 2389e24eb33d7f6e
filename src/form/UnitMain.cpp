#include "form/UnitMain.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "engine/engine.h"
#include "engine/photo_too_large.h"
#include "form/damaged_photos.h"
#include "form/form1_layout.h"
#include "form/path_text.h"
#include "form/sort_order.h"
#include "form/web_addresses.h"

TForm1* Form1 = nullptr;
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

std::string ColumnText(const ui::ListItem& item, std::int32_t column) {
    if (column == 0) {
        return item.Caption();
    }
    const int sub_item = column - 1;
    return sub_item < item.SubItemCount() ? item.SubItem(sub_item) : std::string();
}

}  // namespace

TForm1::TForm1(ui::Platform& platform)
    : platform_(platform), window_(platform.App().CreateForm(Form1Layout())) {
    btnSelectImages = &window_->FindButton("btnSelectImages");
    btnClearList = &window_->FindButton("btnClearList");
    btnRemoveExif = &window_->FindButton("btnRemoveExif");
    lblURL = &window_->FindLabel("lblURL");
    lvPicList = &window_->FindListView("lvPicList");
    ImageListSystem = &window_->FindImageList("ImageListSystem");
    dlgOpenPic = &window_->FindOpenDialog("dlgOpenPic");

    btnSelectImages->SetOnClick([this] { btnSelectImagesClick(); });
    btnClearList->SetOnClick([this] { btnClearListClick(); });
    btnRemoveExif->SetOnClick([this] { btnRemoveExifClick(); });
    lvPicList->SetOnColumnClick([this](int column) { lvPicListColumnClick(column); });
    lblURL->SetOnMouseEnter([this] { lblURLMouseEnter(); });
    lblURL->SetOnMouseLeave([this] { lblURLMouseLeave(); });
    lblURL->SetOnClick([this] { lblURLClick(); });
    lblURL->SetOnDblClick([this] { lblURLDblClick(); });
    window_->SetOnClose([this] { FormClose(); });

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
    platform_.App().SetOnMessage(
        [this](ui::AppMessage& message, bool& handled) { AppMessage(message, handled); });
}

void TForm1::FormClose() {
    if (!PicPathList) {
        return;  // already closed
    }
    PicPathList.reset();
    platform_.SystemShell().OpenAddress(velmora::kClosingPageAddress,
                                        ui::ShowCommand::ShowMaximized);
}

ui::ImageListHandle TForm1::GetSysImageList() {
    return platform_.SystemShell().SystemSmallImageList();
}

int TForm1::GetFileIconIndex(const std::string& Path) {
    return platform_.SystemShell().FileIconIndex(Path);
}

std::string TForm1::RowPath(const ui::ListItem& Item) const {
    return Item.SubItem(1) + Item.Caption();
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
    const std::string extension = LowerAsciiBytes(ExtractFileExt(platform_, Path));
    if (extension != ".jpg" && extension != ".jpeg") {
        return;
    }
    // Where the system takes names in another letter case for the same file, so does the list.
    const std::string key = platform_.NamesIgnoreAsciiCase() ? LowerAsciiBytes(Path) : Path;
    if (PicPathList->Contains(key)) {
        return;
    }
    if (!velmora::FileExists(Path)) {
        return;
    }
    // The photo is examined before anything is added: one that cannot be opened raises here
    // and leaves neither a key nor a half-made row behind.
    const bool found = velmora::ProcessExif(Path, "");
    PicPathList->Add(key);
    ui::ListItem& item = lvPicList->AddItem();
    item.SetImageIndex(GetFileIconIndex(Path));
    item.SetCaption(ExtractFileName(platform_, Path));
    if (found) {
        item.AddSubItem(kStatusFound);
        ++FoundCount;
    } else {
        item.AddSubItem(kStatusNotFound);
    }
    item.AddSubItem(ExtractFilePath(platform_, Path));
}

void TForm1::btnSelectImagesClick() {
    // Any error ends the command without a word, and the title is then left as it was.
    try {
        if (dlgOpenPic->Execute()) {
            for (const std::string& path : dlgOpenPic->Files()) {
                AddPicFile(path);
            }
        }
        UpdateTitle();
    } catch (...) {
    }
}

void TForm1::btnRemoveExifClick() {
    const int count = lvPicList->Count();
    if (count == 0) {
        return;
    }
    // First pass: strip every photo in place; a photo that fails is passed over silently,
    // with two exceptions. Every photo whose cut could not be put back is named after the
    // second pass, in one box before anything else, so that no damaged photo is hidden behind a
    // status that reads clean. A photo too large to hold in memory is reported with the errors
    // below, since it will keep its Exif data however often the user tries.
    std::vector<velmora::DamagedPhotoError> damaged;
    std::exception_ptr first_error;
    for (int i = 0; i < count; ++i) {
        try {
            const std::string path = RowPath(lvPicList->Item(i));
            if (velmora::FileExists(path)) {
                velmora::ProcessExif(path, path);
            }
        } catch (const velmora::DamagedPhotoError& error) {
            damaged.push_back(error);
        } catch (const velmora::PhotoTooLarge&) {
            if (!first_error) {
                first_error = std::current_exception();
            }
        } catch (...) {
        }
    }
    velmora::ReleaseStripBuffer();  // the cuts are done; the probes below need no buffer
    // Second pass: examine every photo again. A photo that cannot be opened keeps its status
    // (and counts if it still reads "found"); the pass goes on to the last row, and the first
    // such error is reported once the rows are all up to date.
    FoundCount = 0;
    for (int i = 0; i < count; ++i) {
        ui::ListItem& item = lvPicList->Item(i);
        try {
            const std::string path = RowPath(item);
            if (!velmora::FileExists(path)) {
                item.SetSubItem(0, kStatusNotFound);
            } else if (velmora::ProcessExif(path, "")) {
                item.SetSubItem(0, kStatusFound);
                ++FoundCount;
            } else {
                item.SetSubItem(0, kStatusNotFound);
            }
        } catch (...) {
            if (!first_error) {
                first_error = std::current_exception();
            }
            if (ColumnText(item, 1) == kStatusFound) {
                ++FoundCount;
            }
        }
        UpdateTitle();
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
    lvPicList->Clear();
    PicPathList->Clear();
    FoundCount = 0;
    window_->SetCaption(kProductName);
}

void TForm1::lvPicListColumnClick(int Column) {
    lvPicList->Sort(PicListCompare, Column);
    SortAscending = !SortAscending;
}

int PicListCompare(const ui::ListItem& Item1, const ui::ListItem& Item2, std::int32_t Param) {
    const int result = CompareText(ColumnText(Item1, Param), ColumnText(Item2, Param));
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
    platform_.SystemShell().OpenAddress(velmora::kMakerAddress, ui::ShowCommand::Show);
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
    if (!PicPathList) {
        Handled = true;  // the window has closed: the drop is released, nothing is taken
        return;
    }
    const unsigned count = Msg.drop->Count();
    for (unsigned index = 0; index < count; ++index) {
        AddPicFile(Msg.drop->Name(index));
    }
    Handled = true;
}
