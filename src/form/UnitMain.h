#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "form/path_list.h"
#include "form/pic_columns.h"
#include "ui/platform.h"

namespace velmora::form {

// The main window: the list of photos and the commands that fill, clean, empty and sort it.
// Components are built from Form1Layout() by the platform; the handlers follow the window's
// events one to one.
class TForm1 {
  public:
    // What the window reads the time from to pace its work: between two photos it reads its
    // messages whenever kMessageInterval has passed since it last did. The photo in hand is
    // always finished first.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kMessageInterval{25};

    // Builds the window and runs FormCreate. now is the clock the work is paced by: the steady
    // clock, unless the caller brings its own.
    explicit TForm1(ui::Platform& platform, Clock now = std::chrono::steady_clock::now);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    ui::Form& Window() { return *window_; }

    // Components. XPManifest1 stands for the manifest resource and does nothing at run time.
    ui::Button* btnSelectImages;
    ui::Button* btnClearList;
    ui::Button* btnRemoveExif;
    ui::Label* lblURL;
    ui::ListView* lvPicList;
    ui::ImageList* ImageListSystem;
    ui::OpenPictureDialog* dlgOpenPic;

    // Handlers.
    void FormCreate();
    void FormCloseQuery(bool& CanClose);
    void FormClose();
    void FormEndSession();
    void btnSelectImagesClick();
    void btnRemoveExifClick();
    void btnClearListClick();
    void lvPicListColumnClick(int Column);
    void lblURLMouseEnter();
    void lblURLMouseLeave();
    void lblURLClick();
    void lblURLDblClick();
    void AppMessage(ui::AppMessage& Msg, bool& Handled);

    // Takes one path into the list: a .jpg or .jpeg file not listed yet gets a row with its
    // icon, name, Exif status and folder.
    void AddPicFile(const std::string& Path);
    // Lets drops through the message filter that guards a process running with raised rights.
    void AllowDropMessages();
    // The caption: "Velmora" and the counts of listed files and of those with Exif data.
    void UpdateTitle();

    int PicCount() const { return PicPathList ? PicPathList->Count() : 0; }
    std::int32_t FoundCount = 0;

  private:
    class WorkInHand;

    // Runs the handler of an event that may start work, then carries out a close that was held
    // back while the work ran.
    template <class Handler>
    void HandleEvent(Handler handler);
    // Takes count paths into the list in order, name_at(i) giving the i-th, and rebuilds the
    // title; the photos that could not be opened are then named in one error.
    template <class NameAt>
    void TakeIn(int count, NameAt name_at);
    void EnableButtons(bool enabled);
    ui::ImageListHandle GetSysImageList();
    int GetFileIconIndex(const std::string& Path);
    std::string RowPath(const ui::ListItem& Item) const;

    ui::Platform& platform_;
    Clock now_;
    std::unique_ptr<ui::Form> window_;
    std::unique_ptr<PathList> PicPathList;  // from FormCreate to FormClose

    // Whether photos are being taken in or cleared. Meanwhile the window reads its messages
    // between two photos, but nothing it reads starts other work.
    bool working_ = false;
    bool stop_work_ = false;   // the work stops before its next photo
    bool close_held_ = false;  // the user closed the window while work ran
    bool session_ended_ = false;
};

// The sort direction, one for all columns and the whole process; flipped after every sort.
extern bool SortAscending;

// Orders two rows by the column whose index is Param (a PicColumn: file name, status, folder)
// with the plain case-insensitive comparison, descending while SortAscending is false.
int PicListCompare(const ui::ListItem& Item1, const ui::ListItem& Item2, std::int32_t Param);

// The status texts of a row.
extern const char* const kStatusFound;     // "发现隐私数据"
extern const char* const kStatusNotFound;  // "不含隐私数据"

}  // namespace velmora::form
