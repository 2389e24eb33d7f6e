#include "ui/win/preview_template.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace velmora::ui::win {

namespace {

constexpr WORD kStc32 = 0x045F;  // the placeholder of the dialog's standard controls
constexpr WORD kStaticClass = 0x0082;

// Dialog units.
constexpr short kPaneLeft = 8;
constexpr short kPaneTop = 4;
constexpr short kPaneWidth = 120;
constexpr short kPaneHeight = 110;

class TemplateWriter {
  public:
    void Dword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void Word(WORD value) { words_.push_back(value); }
    void Short(short value) { words_.push_back(static_cast<WORD>(value)); }
    void AlignDword() {
        if (words_.size() % 2 != 0) {
            words_.push_back(0);
        }
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id) {
        AlignDword();
        Dword(style);
        Dword(0);  // extended style
        Short(x);
        Short(y);
        Short(cx);
        Short(cy);
        Word(id);
        Word(0xFFFF);
        Word(kStaticClass);
        Word(0);  // no title
        Word(0);  // no creation data
    }
    const std::vector<WORD>& Words() const { return words_; }

  private:
    std::vector<WORD> words_;
};

std::vector<WORD> BuildTemplate() {
    TemplateWriter writer;
    writer.Dword(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | DS_3DLOOK | DS_CONTROL);
    writer.Dword(0);
    writer.Word(2);  // items
    writer.Short(0);
    writer.Short(0);
    writer.Short(kPaneLeft + kPaneWidth + 4);
    writer.Short(kPaneTop + kPaneHeight + 4);
    writer.Word(0);  // no menu
    writer.Word(0);  // the standard dialog class
    writer.Word(0);  // no title
    // The placeholder reaches down past the pane: the dialog moves controls that stand right
    // of it to the right of its standard controls, and those that stand below it further
    // down, so the pane must stand beside it only.
    writer.Item(WS_CHILD, 0, 0, 4, kPaneTop + kPaneHeight + 4, kStc32);
    writer.Item(WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, kPaneLeft, kPaneTop, kPaneWidth, kPaneHeight,
                PreviewTemplate::kPaneId);
    return writer.Words();
}

}  // namespace

PreviewTemplate::PreviewTemplate() {
    const std::vector<WORD> words = BuildTemplate();
    const std::size_t bytes = words.size() * sizeof(WORD);
    memory_ = ::GlobalAlloc(GMEM_FIXED, bytes);
    if (memory_ == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(memory_, words.data(), bytes);
}

PreviewTemplate::~PreviewTemplate() {
    ::GlobalFree(memory_);
}

}  // namespace velmora::ui::win
