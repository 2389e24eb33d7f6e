#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake/fake_platform.h"
#include "form/UnitMain.h"
#include "support/jpeg_fixture.h"
#include "support/stepping_clock.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace velmora::test {

// A main window on the fake platform in a fresh temporary folder, with the default error
// handler installed as the program's start-up installs it. SortAscending starts false.
class FormFixture : public testing::Test {
  protected:
    FormFixture();
    ~FormFixture() override;

    // The path of a name in the folder; "/" in the name stands for the system's separator.
    std::string Path(const std::string& name) const;
    // Writes a file in the folder and answers its path.
    std::string Put(const std::string& name, const std::string& bytes);

    void Select(const std::vector<std::string>& paths);
    void CancelSelect();
    // Drops the paths on a window (nullptr: not one of ours); answers Handled.
    bool Drop(const std::vector<std::string>& paths, ui::Window* target);
    void RemoveExif() { Window().FindFakeButton("btnRemoveExif").Click(); }
    void ClearList() { Window().FindFakeButton("btnClearList").Click(); }

    fake::FakeForm& Window() { return platform_.AppFake().MainForm(); }
    fake::FakeListView& List() { return Window().FindFakeListView("lvPicList"); }
    std::vector<std::string> Captions() { return List().Captions(); }
    std::vector<std::string> Statuses() { return List().Column(form::kStatusColumn); }
    std::vector<std::string> Folders() { return List().Column(form::kFolderColumn); }
    // The captions set on the window so far.
    const std::vector<std::string>& TitlesSet() { return Window().Captions(); }
    const std::vector<fake::FakeApplication::ErrorBox>& ErrorBoxes() {
        return platform_.AppFake().ErrorBoxes();
    }

    TempDir dir_;
    fake::FakePlatform platform_;
    SteppingClock clock_;  // the window's; the steady clock's time until a test steps it
    std::unique_ptr<form::TForm1> form_;
};

}  // namespace velmora::test
