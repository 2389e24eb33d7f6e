#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "form/UnitMain.h"

namespace velmora::bench {

// One main window on the fake platform, from creation to closing.
class FormSession {
  public:
    FormSession();
    ~FormSession();
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;

    TForm1& Form() { return *form_; }
    fake::FakeForm& Window() { return platform_.AppFake().MainForm(); }
    fake::FakeListView& List() { return Window().FindFakeListView("lvPicList"); }

    // The paths the user will pick in the dialog, and the click on "选择照片" that runs it.
    void PickInDialog(const std::vector<std::string>& paths);
    void ClickSelect() { Window().FindFakeButton("btnSelectImages").Click(); }
    void Select(const std::vector<std::string>& paths) {
        PickInDialog(paths);
        ClickSelect();
    }
    void RemoveExif() { Window().FindFakeButton("btnRemoveExif").Click(); }
    void ClickColumn(int column) { List().ClickColumn(column); }
    // Stops the benchmark if an error reached the message loop.
    void CheckNoError();

  private:
    fake::FakePlatform platform_;
    std::unique_ptr<TForm1> form_;
};

}  // namespace velmora::bench
