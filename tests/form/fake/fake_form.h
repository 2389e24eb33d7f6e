#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fake/call_log.h"
#include "fake/event_boundary.h"
#include "fake/fake_button.h"
#include "fake/fake_image_list.h"
#include "fake/fake_label.h"
#include "fake/fake_list_view.h"
#include "fake/fake_open_picture_dialog.h"
#include "ui/form.h"
#include "ui/form_layout.h"

namespace velmora::fake {

// A form built from a layout: one fake component per component the layout names. Every caption
// set is recorded in order; the caption starts as the layout's. So is every progress shown.
class FakeForm : public ui::Form {
  public:
    FakeForm(const ui::FormLayout& layout, CallLog& log, EventBoundary& boundary,
             std::function<void(FakeForm&)> on_destroy);
    ~FakeForm() override;
    FakeForm(const FakeForm&) = delete;
    FakeForm& operator=(const FakeForm&) = delete;

    void AcceptDroppedFiles() override;
    void SetCaption(const std::string& caption) override;
    std::string Caption() const override { return caption_; }
    ui::Button& FindButton(const std::string& name) override { return FindFakeButton(name); }
    ui::Label& FindLabel(const std::string& name) override { return FindFakeLabel(name); }
    ui::ListView& FindListView(const std::string& name) override { return FindFakeListView(name); }
    ui::ImageList& FindImageList(const std::string& name) override {
        return FindFakeImageList(name);
    }
    ui::OpenPictureDialog& FindOpenDialog(const std::string& name) override {
        return FindFakeDialog(name);
    }
    void SetOnCloseQuery(std::function<void(bool&)> handler) override {
        on_close_query_ = std::move(handler);
    }
    void SetOnClose(std::function<void()> handler) override { on_close_ = std::move(handler); }
    void SetOnSessionEnd(std::function<void()> handler) override {
        on_session_end_ = std::move(handler);
    }
    void Show() override { ++show_calls_; }
    // The user closes the form (or the program does, as the user would): the close query and
    // then, unless it refused, the close handler run through the event boundary.
    void Close() override;
    void SetBusy(bool busy) override;
    void SetProgress(int done, int total) override { progress_.push_back({done, total}); }

    // The user's session ends: the session handler runs through the event boundary.
    void EndSession() { boundary_.Call(on_session_end_); }

    FakeButton& FindFakeButton(const std::string& name);
    FakeLabel& FindFakeLabel(const std::string& name);
    FakeListView& FindFakeListView(const std::string& name);
    FakeImageList& FindFakeImageList(const std::string& name);
    FakeOpenPictureDialog& FindFakeDialog(const std::string& name);

    const std::string& Name() const { return name_; }
    // Every caption set, in order (the layout's initial caption is not among them).
    const std::vector<std::string>& Captions() const { return captions_; }
    int ShowCalls() const { return show_calls_; }
    // Closes asked for, and whether one of them was carried out.
    int CloseCalls() const { return close_calls_; }
    bool Closed() const { return closed_; }
    bool Busy() const { return busy_; }
    // Every change of the busy state, in order.
    const std::vector<bool>& BusyChanges() const { return busy_changes_; }
    struct Progress {
        int done;
        int total;
        friend bool operator==(Progress a, Progress b) {
            return a.done == b.done && a.total == b.total;
        }
    };
    const std::vector<Progress>& ProgressShown() const { return progress_; }
    bool AcceptsDrops() const { return accepts_drops_; }

  private:
    std::string name_;
    CallLog& log_;
    EventBoundary& boundary_;
    std::function<void(FakeForm&)> on_destroy_;
    std::string caption_;
    std::vector<std::string> captions_;
    std::map<std::string, std::unique_ptr<FakeButton>> buttons_;
    std::map<std::string, std::unique_ptr<FakeLabel>> labels_;
    std::map<std::string, std::unique_ptr<FakeListView>> list_views_;
    std::map<std::string, std::unique_ptr<FakeImageList>> image_lists_;
    std::map<std::string, std::unique_ptr<FakeOpenPictureDialog>> dialogs_;
    std::function<void(bool&)> on_close_query_;
    std::function<void()> on_close_;
    std::function<void()> on_session_end_;
    int show_calls_ = 0;
    int close_calls_ = 0;
    bool closed_ = false;
    bool busy_ = false;
    std::vector<bool> busy_changes_;
    std::vector<Progress> progress_;
    bool accepts_drops_ = false;
};

}  // namespace velmora::fake
