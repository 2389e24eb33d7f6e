#include "ui/win/picture_preview.h"

// GDI+ needs the COM declarations first.
#include <objidl.h>

#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/wide_path.h"
#include "ui/jpeg_head.h"
#include "ui/jpeg_name.h"
#include "ui/preview_pick.h"

namespace velmora::ui::win {

namespace {

// Photos larger than this are not previewed: reading them would stall the dialog.
constexpr DWORD kMaxPreviewBytes = 64u << 20;
// Room under the picture for its size.
constexpr int kTextLine = 16;
// The pane's sunken frame and the space inside it.
constexpr int kFrame = 3;

// The size of a picture fitted into box, never enlarged.
SIZE Fit(SIZE picture, SIZE box) {
    const double scale =
        std::min({1.0, static_cast<double>(box.cx) / static_cast<double>(picture.cx),
                  static_cast<double>(box.cy) / static_cast<double>(picture.cy)});
    return SIZE{std::max(1L, static_cast<LONG>(static_cast<double>(picture.cx) * scale)),
                std::max(1L, static_cast<LONG>(static_cast<double>(picture.cy) * scale))};
}

// Whether two sizes have the same proportions within a pixel's rounding of the smaller one.
bool SameShape(SIZE small, SIZE large) {
    const double expected_height = static_cast<double>(small.cx) * static_cast<double>(large.cy) /
                                   static_cast<double>(large.cx);
    return std::abs(expected_height - static_cast<double>(small.cy)) <= 1.0;
}

// The JPEG in the bytes, decoded; nullptr when it does not decode.
std::unique_ptr<Gdiplus::Bitmap> Decode(const BYTE* data, std::size_t size) {
    IStream* stream = ::SHCreateMemStream(data, static_cast<UINT>(size));
    if (stream == nullptr) {
        return nullptr;
    }
    auto picture = std::make_unique<Gdiplus::Bitmap>(stream);
    stream->Release();
    if (picture->GetLastStatus() != Gdiplus::Ok || picture->GetWidth() == 0 ||
        picture->GetHeight() == 0) {
        return nullptr;
    }
    return picture;
}

// How GDI+ turns a picture stored with the given Exif orientation upright: a turn clockwise,
// then a mirror left to right. The two steps are asked for apart: GDI+'s combined values that
// turn and mirror at once are done in the other order by some implementations (Wine's).
struct Turn {
    Gdiplus::RotateFlipType rotate;
    bool mirror;
};

Turn Upright(int orientation) {
    switch (orientation) {
        case 2:
            return {Gdiplus::RotateNoneFlipNone, true};
        case 3:
            return {Gdiplus::Rotate180FlipNone, false};
        case 4:
            return {Gdiplus::Rotate180FlipNone, true};
        case 5:
            return {Gdiplus::Rotate90FlipNone, true};
        case 6:
            return {Gdiplus::Rotate90FlipNone, false};
        case 7:
            return {Gdiplus::Rotate270FlipNone, true};
        case 8:
            return {Gdiplus::Rotate270FlipNone, false};
        default:
            return {Gdiplus::RotateNoneFlipNone, false};
    }
}

SIZE Swapped(SIZE size) {
    return SIZE{size.cy, size.cx};
}

std::unique_ptr<Gdiplus::Bitmap> Scaled(Gdiplus::Bitmap& picture, SIZE shown) {
    auto scaled = std::make_unique<Gdiplus::Bitmap>(
        static_cast<INT>(shown.cx), static_cast<INT>(shown.cy), PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(scaled.get());
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    if (graphics.DrawImage(&picture, 0, 0, static_cast<INT>(shown.cx),
                           static_cast<INT>(shown.cy)) != Gdiplus::Ok) {
        return nullptr;
    }
    return scaled;
}

}  // namespace

std::vector<unsigned char> ReadPictureFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    // The file the path names, by the literal form the program opens photos by.
    HANDLE file = ::CreateFileW(engine::WidePath(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kMaxPreviewBytes) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD got = 0;
        if (!::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) ||
            got != bytes.size()) {
            bytes.clear();
        }
    }
    ::CloseHandle(file);
    return bytes;
}

PicturePreview::PicturePreview(PictureFileReader read) : read_(std::move(read)) {
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) {
        token_ = 0;
    }
}

PicturePreview::~PicturePreview() {
    thumbnail_.reset();
    if (token_ != 0) {
        Gdiplus::GdiplusShutdown(token_);
    }
}

bool PicturePreview::Show(const std::string& path, SIZE pane) {
    if (path == path_ && pane.cx == pane_.cx && pane.cy == pane_.cy) {
        return false;
    }
    const bool had_picture = HasPicture();
    path_ = path;
    pane_ = pane;
    Load(path, pane);
    return had_picture || HasPicture();
}

void PicturePreview::Load(const std::string& path, SIZE pane) {
    thumbnail_.reset();
    picture_size_ = SIZE{0, 0};
    if (token_ == 0 || !IsJpegName(path)) {
        return;
    }
    const std::vector<unsigned char> bytes = read_(path);
    if (bytes.empty()) {
        return;
    }
    if (!StartsAsJpeg(bytes.data(), bytes.size())) {
        return;  // GDI+ would show a picture of another format too
    }
    const SIZE box{pane.cx - 2 * kFrame, pane.cy - 2 * kFrame - kTextLine};
    if (box.cx <= 0 || box.cy <= 0) {
        return;
    }
    // Everything below works in the picture's stored rows and columns, and the picture is
    // turned upright once it is small: a photo a phone stored on its side fits the pane turned.
    const JpegHead head = JpegHead::Read(bytes.data(), bytes.size());
    const SIZE stored_box = head.Transposed() ? Swapped(box) : box;
    // A camera's photo carries a small copy of itself; when that is as large as the pane shows
    // the picture, and of its shape, the photo's millions of pixels need not be decoded.
    if (head.width > 0 && head.height > 0 && head.thumbnail_size > 0) {
        const SIZE shown = Fit(SIZE{head.width, head.height}, stored_box);
        std::unique_ptr<Gdiplus::Bitmap> small =
            Decode(bytes.data() + head.thumbnail_offset, head.thumbnail_size);
        if (small != nullptr) {
            const SIZE small_size{static_cast<LONG>(small->GetWidth()),
                                  static_cast<LONG>(small->GetHeight())};
            if (small_size.cx >= shown.cx && small_size.cy >= shown.cy &&
                SameShape(small_size, SIZE{head.width, head.height})) {
                thumbnail_ = Scaled(*small, shown);
                if (thumbnail_ != nullptr) {
                    SetPicture(SIZE{head.width, head.height}, head);
                    return;
                }
            }
        }
    }
    std::unique_ptr<Gdiplus::Bitmap> picture = Decode(bytes.data(), bytes.size());
    if (picture == nullptr) {
        return;
    }
    const SIZE size{static_cast<LONG>(picture->GetWidth()),
                    static_cast<LONG>(picture->GetHeight())};
    thumbnail_ = Scaled(*picture, Fit(size, stored_box));
    if (thumbnail_ != nullptr) {
        SetPicture(size, head);
    }
}

void PicturePreview::SetPicture(SIZE stored, const JpegHead& head) {
    const Turn turn = Upright(head.orientation);
    if ((turn.rotate != Gdiplus::RotateNoneFlipNone &&
         thumbnail_->RotateFlip(turn.rotate) != Gdiplus::Ok) ||
        (turn.mirror && thumbnail_->RotateFlip(Gdiplus::RotateNoneFlipX) != Gdiplus::Ok)) {
        thumbnail_.reset();  // shown sideways would be wrong; shown not at all is honest
        return;
    }
    picture_size_ = head.Transposed() ? Swapped(stored) : stored;
}

void PicturePreview::Draw(HDC dc, const RECT& pane) const {
    ::FillRect(dc, &pane, ::GetSysColorBrush(COLOR_BTNFACE));
    RECT frame = pane;
    ::DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    if (thumbnail_ == nullptr) {
        return;
    }
    const int shown_width = static_cast<int>(thumbnail_->GetWidth());
    const int shown_height = static_cast<int>(thumbnail_->GetHeight());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const int line = static_cast<int>(metrics.tmHeight);
    // Picture and size together are centred in the frame, the size right under the picture.
    const int inner_height = static_cast<int>(pane.bottom - pane.top) - 2 * kFrame;
    const int left =
        static_cast<int>(pane.left) + (static_cast<int>(pane.right - pane.left) - shown_width) / 2;
    const int top =
        static_cast<int>(pane.top) + kFrame + std::max(0, (inner_height - shown_height - line) / 2);
    {
        Gdiplus::Graphics graphics(dc);
        graphics.DrawImage(thumbnail_.get(), left, top, shown_width, shown_height);
    }
    const std::wstring size =
        std::to_wstring(picture_size_.cx) + L" x " + std::to_wstring(picture_size_.cy);
    RECT text{pane.left + kFrame, top + shown_height + 1, pane.right - kFrame,
              top + shown_height + 1 + line};
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    ::DrawTextW(dc, size.c_str(), static_cast<int>(size.size()), &text,
                DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace velmora::ui::win
