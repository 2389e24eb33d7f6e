#include "ui/win/gdi_font.h"

#include <stdexcept>
#include <string>

#include "ui/win/wide_text.h"

namespace velmora::ui::win {

namespace {

HFONT Create(const Font& font, const std::wstring& face) {
    // A negative height asks for the character height in pixels, as a form designer gives it.
    return ::CreateFontW(-font.height, 0, 0, 0, FW_NORMAL, FALSE,
                         font.style == FontStyle::Underline ? TRUE : FALSE, FALSE, ANSI_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// Whether the font draws the window's texts, Chinese characters and Latin letters, rather than
// empty boxes.
bool DrawsTheTexts(HFONT font) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (dc == nullptr) {
        return true;  // nothing to tell by: keep the font asked for
    }
    HGDIOBJ old = ::SelectObject(dc, font);
    const std::wstring sample = L"选择照片隐私Velmora";
    std::wstring glyphs(sample.size(), L'\0');
    const DWORD got =
        ::GetGlyphIndicesW(dc, sample.c_str(), static_cast<int>(sample.size()),
                           reinterpret_cast<WORD*>(glyphs.data()), GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return got != sample.size() || glyphs.find(wchar_t{0xFFFF}) == std::wstring::npos;
}

}  // namespace

GdiFont::GdiFont(const Font& font) : font_(Create(font, Widen(font.face))) {
    if (font_ == nullptr) {
        throw std::runtime_error("CreateFont failed for " + font.face);
    }
    // Where the system lacks the face (a Windows or Wine set up without it), the font it gives
    // instead may draw Chinese as boxes: then the first of Windows' other Chinese faces, or of
    // those a Linux system has for Wine, that draws the texts stands in. Latin letters at half
    // a Chinese character's width first, like 宋体.
    static const wchar_t* const kFallbacks[] = {L"NSimSun",          L"SimSun",
                                                L"Microsoft YaHei",  L"Noto Sans Mono CJK SC",
                                                L"Noto Sans CJK SC", L"WenQuanYi Micro Hei",
                                                L"WenQuanYi Zen Hei"};
    if (DrawsTheTexts(font_)) {
        return;
    }
    for (const wchar_t* face : kFallbacks) {
        HFONT fallback = Create(font, face);
        if (fallback != nullptr && DrawsTheTexts(fallback)) {
            ::DeleteObject(font_);
            font_ = fallback;
            return;
        }
        if (fallback != nullptr) {
            ::DeleteObject(fallback);
        }
    }
}

GdiFont::~GdiFont() {
    ::DeleteObject(font_);
}

}  // namespace velmora::ui::win
