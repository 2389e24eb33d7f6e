/*
 * Builds a fake form from its layout, with one fake component stored by name for each entry. The
 * fakes share the application's log and event boundary, so their events pass the same error
 * routing. Close, the close query and the session end reach the window logic through the boundary.
 * The destroy callback lets the application forget the form when it goes.
 */
#include "fake/fake_form.h"

#include <stdexcept>

#include "ui/named_component.h"

namespace velmora::fake {

FakeForm::FakeForm(const ui::FormLayout& layout, CallLog& log, EventBoundary& boundary,
                   std::function<void(FakeForm&)> on_destroy)
    : name_(layout.name),
      log_(log),
      boundary_(boundary),
      on_destroy_(std::move(on_destroy)),
      caption_(layout.caption) {
    // Components are stored by name, so a later layout entry with a name already used replaces the
    // earlier one.
    for (const ui::ButtonLayout& button : layout.buttons) {
        buttons_[button.name] = std::make_unique<FakeButton>(boundary);
    }
    for (const ui::LabelLayout& label : layout.labels) {
        labels_[label.name] = std::make_unique<FakeLabel>(label.font, boundary);
    }
    for (const ui::ListViewLayout& list : layout.list_views) {
        list_views_[list.name] = std::make_unique<FakeListView>(list.name, log, boundary);
    }
    for (const ui::ImageListLayout& images : layout.image_lists) {
        image_lists_[images.name] = std::make_unique<FakeImageList>(log);
    }
    for (const ui::OpenDialogLayout& dialog : layout.open_dialogs) {
        dialogs_[dialog.name] = std::make_unique<FakeOpenPictureDialog>();
    }
}

FakeForm::~FakeForm() {
    // Lets the application drop its pointer to this form before the form is gone.
    if (on_destroy_) {
        on_destroy_(*this);
    }
}

void FakeForm::AcceptDroppedFiles() {
    accepts_drops_ = true;
    log_.Add("AcceptDroppedFiles " + name_);
}

void FakeForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    captions_.push_back(caption);
}

void FakeForm::Close() {
    // Counted even when the close is refused.
    ++close_calls_;
    // Starts as true, so a close query that throws before refusing lets the close go ahead, the
    // error having gone to the boundary.
    bool can_close = true;
    if (on_close_query_) {
        boundary_.Call([&] { on_close_query_(can_close); });
    }
    if (!can_close) {
        return;
    }
    // Set before the close handler runs, so the handler already sees Closed() as true.
    closed_ = true;
    boundary_.Call(on_close_);
}

void FakeForm::SetBusy(bool busy) {
    busy_ = busy;
    busy_changes_.push_back(busy);
}

FakeButton& FakeForm::FindFakeButton(const std::string& name) {
    return ui::Named(buttons_, name);
}

FakeLabel& FakeForm::FindFakeLabel(const std::string& name) {
    return ui::Named(labels_, name);
}

FakeListView& FakeForm::FindFakeListView(const std::string& name) {
    return ui::Named(list_views_, name);
}

FakeImageList& FakeForm::FindFakeImageList(const std::string& name) {
    return ui::Named(image_lists_, name);
}

FakeOpenPictureDialog& FakeForm::FindFakeDialog(const std::string& name) {
    return ui::Named(dialogs_, name);
}

}  // namespace velmora::fake
