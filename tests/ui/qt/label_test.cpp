// The link label: its look under the pointer, its caption drawn whole, its clicks, and the
// closing page.
#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "qt_form_fixture.h"
#include "support/param_name.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/readable_ink.h"
#include "url_recorder.h"

namespace velmora::test {
namespace {

const std::string kMakerUrl = VELMORA_TEST_MAKER_URL;
const std::string kClosingPage = "http://" VELMORA_TEST_CLOSING_HOST "/m/userrunb.php?Velmora_1.00";

// Pixels of the picture close to a colour; and the longest run of them in one row.
struct Ink {
    int pixels = 0;
    int longest_row_run = 0;
};

Ink InkOf(const QImage& image, QColor color) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const bool near = std::abs(pixel.red() - color.red()) < 40 &&
                              std::abs(pixel.green() - color.green()) < 40 &&
                              std::abs(pixel.blue() - color.blue()) < 40;
            ink.pixels += near ? 1 : 0;
            run = near ? run + 1 : 0;
            ink.longest_row_run = std::max(ink.longest_row_run, run);
        }
    }
    return ink;
}

class LabelFixture : public QtFormFixture {
  protected:
    ui::qt::QtLabel& Label() { return Window().FindQtLabel("lblURL"); }
    QImage Picture() { return Label().grab().toImage(); }
    void Send(QEvent::Type type, QPoint at) {
        const QPointF local(at);
        QMouseEvent event(type, local, Label().mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&Label(), &event);
    }
};

TEST_F(LabelFixture, LookFollowsThePointer) {
    const QColor teal(0, 128, 128);
    const QColor blue(0, 0, 255);
    EXPECT_GT(InkOf(Picture(), teal).pixels, 50);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), Label().mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&Label(), &enter);
    const QImage hovered = Picture();
    EXPECT_EQ(InkOf(hovered, teal).pixels, 0);
    EXPECT_GT(InkOf(hovered, blue).pixels, 50);
    EXPECT_GT(InkOf(hovered, blue).longest_row_run, 150);  // the underline

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&Label(), &leave);
    const QImage left = Picture();
    EXPECT_EQ(InkOf(left, blue).pixels, 0);
    EXPECT_LT(InkOf(left, teal).longest_row_run, 30);  // no underline
    EXPECT_EQ(left, Label().grab().toImage());
}

// Every pixel of the caption's ink lands inside the label: the same text drawn on a large
// canvas has no more ink than the label shows.
TEST_F(LabelFixture, CaptionIsDrawnWhole) {
    const QColor teal(0, 128, 128);
    QImage canvas(600, 100, QImage::Format_ARGB32);
    canvas.fill(Label().palette().color(QPalette::Window));
    {
        QPainter painter(&canvas);
        painter.setFont(Label().DrawingFont());
        painter.setPen(teal);
        painter.drawText(QPoint(50, 50), Label().Text());
    }
    const int whole = InkOf(canvas, teal).pixels;
    ASSERT_GT(whole, 100);
    EXPECT_EQ(InkOf(Picture(), teal).pixels, whole);
    EXPECT_TRUE(Label().Text().contains(QStringLiteral("猛击")));
}

// On a dark window the link keeps its hues in lighter tones that stay readable; on a light one
// it keeps the designed colours exactly.
struct BackgroundCase {
    std::string name;
    ui::Color background;
    bool dark;
};

void PrintTo(const BackgroundCase& value, std::ostream* out) {
    *out << value.name;
}

class LinkInkTable : public testing::TestWithParam<BackgroundCase> {};

TEST_P(LinkInkTable, ReadableInEveryState) {
    const ui::Color teal{0, 128, 128};
    const ui::Color blue{0, 0, 255};
    const ui::Color background = GetParam().background;
    for (const ui::Color designed : {teal, blue}) {
        const ui::Color ink = ui::qt::ReadableInk(designed, background);
        if (!GetParam().dark) {
            EXPECT_EQ(ink, designed);
            continue;
        }
        EXPECT_GE(ui::qt::ContrastRatio(ink, background), 4.5);
        // The same hue, lighter: teal keeps green and blue equal above red, blue keeps red
        // and green equal below blue.
        EXPECT_GT(ink.green + ink.blue, designed.green + designed.blue);
        if (designed == teal) {
            EXPECT_EQ(ink.green, ink.blue);
            EXPECT_LT(ink.red, ink.green);
        } else {
            EXPECT_EQ(ink.red, ink.green);
            EXPECT_LT(ink.green, ink.blue);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, LinkInkTable,
                         testing::Values(BackgroundCase{"Black", {0, 0, 0}, true},
                                         BackgroundCase{"DarkGrey", {0x2d, 0x2d, 0x2d}, true},
                                         BackgroundCase{"FusionDark", {0x35, 0x35, 0x35}, true},
                                         BackgroundCase{"MidGrey", {0x70, 0x70, 0x70}, true},
                                         BackgroundCase{"ButtonFace", {0xf0, 0xf0, 0xf0}, false},
                                         BackgroundCase{"White", {255, 255, 255}, false},
                                         BackgroundCase{"LightGrey", {0xc0, 0xc0, 0xc0}, false}),
                         RowName());

// What a dark desktop theme paints: the label's ink in both states is the readable tone.
TEST_F(LabelFixture, DarkThemeDrawsReadableInk) {
    const ui::Color dark{0x2d, 0x2d, 0x2d};
    QPalette palette = Window().Widget().palette();
    palette.setColor(QPalette::Window, QColor(dark.red, dark.green, dark.blue));
    palette.setColor(QPalette::WindowText, Qt::white);
    Window().Widget().setPalette(palette);
    const auto ink = [&](ui::Color designed) {
        const ui::Color c = ui::qt::ReadableInk(designed, dark);
        return QColor(c.red, c.green, c.blue);
    };
    EXPECT_GT(InkOf(Picture(), ink({0, 128, 128})).pixels, 50);
    EXPECT_EQ(InkOf(Picture(), QColor(0, 128, 128)).pixels, 0);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), Label().mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&Label(), &enter);
    EXPECT_GT(InkOf(Picture(), ink({0, 0, 255})).longest_row_run, 150);
    EXPECT_EQ(InkOf(Picture(), QColor(0, 0, 255)).pixels, 0);
}

struct ClickCase {
    std::string name;
    std::vector<std::pair<QEvent::Type, bool>> events;  // event, over the label
    int opened;
};

void PrintTo(const ClickCase& value, std::ostream* out) {
    *out << value.name;
}

class LabelClickTable : public LabelFixture, public testing::WithParamInterface<ClickCase> {};

TEST_P(LabelClickTable, OpensTheMakersPagePerClick) {
    UrlRecorder browser;
    for (const auto& [type, over] : GetParam().events) {
        Send(type, over ? QPoint(10, 5) : QPoint(300, 40));
    }
    EXPECT_EQ(browser.Opened(),
              std::vector<std::string>(static_cast<std::size_t>(GetParam().opened), kMakerUrl));
}

constexpr auto kPress = QEvent::MouseButtonPress;
constexpr auto kRelease = QEvent::MouseButtonRelease;
constexpr auto kDouble = QEvent::MouseButtonDblClick;

INSTANTIATE_TEST_SUITE_P(
    Clicks, LabelClickTable,
    testing::Values(ClickCase{"ReleasedOver", {{kPress, true}, {kRelease, true}}, 1},
                    ClickCase{"ReleasedElsewhere", {{kPress, true}, {kRelease, false}}, 0},
                    ClickCase{"ReleaseWithoutPress", {{kRelease, true}}, 0},
                    // A click and then the double click: the page opens twice.
                    ClickCase{"DoubleClick",
                              {{kPress, true}, {kRelease, true}, {kDouble, true}, {kRelease, true}},
                              2}),
    RowName());

// A screen reader meets the label as a link named by its caption, with the address as its
// description, and pressing it opens the page as a click does.
TEST_F(LabelFixture, ScreenReaderPressesTheLink) {
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(&Label());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), Label().Text());
    EXPECT_EQ(link->text(QAccessible::Description).toStdString(), kMakerUrl);
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    UrlRecorder browser;
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{kMakerUrl});
}

TEST_F(QtFormFixture, ClosingOpensTheClosingPageOnce) {
    UrlRecorder browser;
    EXPECT_TRUE(Window().Widget().close());
    Window().Widget().close();
    EXPECT_FALSE(Window().Widget().isVisible());
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{kClosingPage});
    // Drops after closing are let go without taking anything.
    DropUrls(*List().viewport(), {FileUrl(Put("late.jpg", ExifJpeg()))});
    EXPECT_EQ(List().topLevelItemCount(), 0);
}

}  // namespace
}  // namespace velmora::test
