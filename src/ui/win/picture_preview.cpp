#include "ui/win/picture_preview.h"

// GDI+ needs the COM declarations first.
#include <objidl.h>

#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui::win {

namespace {

// Photos larger than this are not previewed: reading them would stall the dialog.
constexpr DWORD kMaxPreviewBytes = 64u << 20;
// Room under the picture for its size.
constexpr int kTextLine = 16;
// The pane's sunken frame and the space inside it.
constexpr int kFrame = 3;

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) {
        return false;
    }
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<long>(tail.size()),
                      [](char a, char b) {
                          const auto lower = [](char c) {
                              return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                          };
                          return lower(a) == lower(b);
                      });
}

bool IsJpegName(const std::string& path) {
    return EndsWithNoCase(path, ".jpg") || EndsWithNoCase(path, ".jpeg");
}

std::vector<BYTE> ReadWhole(const std::string& path) {
    std::vector<BYTE> bytes;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ,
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

}  // namespace

PicturePreview::PicturePreview() {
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
    const std::vector<BYTE> bytes = ReadWhole(path);
    if (bytes.empty()) {
        return;
    }
    ++decodes_;
    IStream* stream = ::SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (stream == nullptr) {
        return;
    }
    {
        Gdiplus::Bitmap picture(stream);
        const int width = static_cast<int>(picture.GetWidth());
        const int height = static_cast<int>(picture.GetHeight());
        const int box_width = pane.cx - 2 * kFrame;
        const int box_height = pane.cy - 2 * kFrame - kTextLine;
        if (picture.GetLastStatus() == Gdiplus::Ok && width > 0 && height > 0 && box_width > 0 &&
            box_height > 0) {
            // Fitted into the pane, never enlarged.
            const double scale = std::min({1.0, static_cast<double>(box_width) / width,
                                           static_cast<double>(box_height) / height});
            const int shown_width = std::max(1, static_cast<int>(width * scale));
            const int shown_height = std::max(1, static_cast<int>(height * scale));
            auto thumbnail =
                std::make_unique<Gdiplus::Bitmap>(shown_width, shown_height, PixelFormat32bppARGB);
            Gdiplus::Graphics graphics(thumbnail.get());
            graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
            if (graphics.DrawImage(&picture, 0, 0, shown_width, shown_height) == Gdiplus::Ok) {
                thumbnail_ = std::move(thumbnail);
                picture_size_ = SIZE{width, height};
            }
        }
    }
    stream->Release();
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
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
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
    const std::string size =
        std::to_string(picture_size_.cx) + " x " + std::to_string(picture_size_.cy);
    RECT text{pane.left + kFrame, top + shown_height + 1, pane.right - kFrame,
              top + shown_height + 1 + line};
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    ::DrawTextA(dc, size.c_str(), static_cast<int>(size.size()), &text,
                DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace ui::win
