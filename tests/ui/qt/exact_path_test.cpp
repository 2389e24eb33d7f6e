#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <string>

#include "support/temp_dir.h"
#include "ui/qt/exact_path.h"

namespace velmora::test {
namespace {

QString Shown(const std::string& path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

// Qt's dialog shows a name that is no UTF-8 with U+FFFD; the path it gives back is found again
// by its bytes when one name of its folder reads that way, and not at all when two do.
TEST(ExactPath, FindsTheBytesOfWhatTheDialogShows) {
    TempDir dir;
    MakeFolder(dir / "\xE9t\xE9");
    const std::string latin1 = dir / "\xE9t\xE9/caf\xE9.jpg";
    WriteFile(latin1, "x");
    WriteFile(dir / "照片.jpg", "x");

    EXPECT_EQ(ui::qt::ExactPath(Shown(dir / "照片.jpg")), dir / "照片.jpg");
    EXPECT_EQ(ui::qt::ExactPath(Shown(latin1)), latin1);
    // A name that reads the same is written beside it: the text no longer tells them apart.
    WriteFile(dir / "\xE9t\xE9/caf\uFFFD.jpg", "x");
    EXPECT_EQ(ui::qt::ExactPath(Shown(latin1)), std::nullopt);
    // Nothing of the name in its folder.
    EXPECT_EQ(ui::qt::ExactPath(Shown(dir / "\xE9t\xE9/gone\xFF.jpg")), std::nullopt);
}

}  // namespace
}  // namespace velmora::test
