#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/jpeg_head.h"

namespace Gdiplus {
class Bitmap;
}

namespace velmora::ui::win {

// The picture pane of the open dialog: the selected JPEG, decoded by GDI+, scaled down to fit
// the pane and turned upright as its Exif orientation says, with its upright size in pixels
// under it. The file is read into memory and released
// at once, so the preview never keeps a photo open.
// A file read whole, as the pane reads the file it shows: empty when it cannot be read or is
// too large to show.
using PictureFileReader = std::function<std::vector<unsigned char>(const std::string& path)>;
std::vector<unsigned char> ReadPictureFile(const std::string& path);

class PicturePreview {
  public:
    // read: how the pane reads a file to show it; a test wraps ReadPictureFile to count reads.
    explicit PicturePreview(PictureFileReader read = ReadPictureFile);
    ~PicturePreview();
    PicturePreview(const PicturePreview&) = delete;
    PicturePreview& operator=(const PicturePreview&) = delete;

    // Shows the picture of path, fitted into a pane of the given size; shows nothing when the
    // name is not a JPEG's or the file does not decode. The file is decoded only when it is
    // not the one shown already; answers whether the pane's look changed.
    bool Show(const std::string& path, SIZE pane);
    // The pane's frame, the picture in it and the picture's size in pixels right under it, in
    // the font selected into dc.
    void Draw(HDC dc, const RECT& pane) const;

    bool HasPicture() const { return thumbnail_ != nullptr; }
    SIZE PictureSize() const { return picture_size_; }

  private:
    void Load(const std::string& path, SIZE pane);
    // Turns the scaled picture upright as the Exif orientation says, and notes the upright size
    // of the picture stored at the given size.
    void SetPicture(SIZE stored, const JpegHead& head);

    PictureFileReader read_;
    ULONG_PTR token_ = 0;
    std::string path_;
    SIZE pane_{0, 0};
    std::unique_ptr<Gdiplus::Bitmap> thumbnail_;
    SIZE picture_size_{0, 0};
};

}  // namespace velmora::ui::win
