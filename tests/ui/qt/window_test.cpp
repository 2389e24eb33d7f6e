// The window as the user meets it: layout, texts and fonts, and intake through the open dialog.
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "form/form1_layout.h"
#include "qt_form_fixture.h"
#include "support/jpeg_fixture.h"
#include "support/param_name.h"
#include "support/raises.h"
#include "ui/qt/name_filters.h"
#include "ui/qt/picture_preview.h"
#include "ui/qt/qt_texts.h"

namespace velmora::test {

using namespace form;

namespace {

bool IsCjkFace(const QString& family) {
    return family == QStringLiteral("宋体") || family == QStringLiteral("SimSun") ||
           family.startsWith(QStringLiteral("Noto Sans CJK")) ||
           family.startsWith(QStringLiteral("Noto Sans Mono CJK")) ||
           family.startsWith(QStringLiteral("WenQuanYi"));
}

// Whether a text in a font fits a box with room for a push button's frame.
void ExpectFits(const QFont& font, const QString& text, QSize box) {
    const QFontMetrics metrics(font);
    EXPECT_LE(metrics.horizontalAdvance(text) + 8, box.width()) << text.toStdString();
    EXPECT_LE(metrics.height() + 4, box.height()) << text.toStdString();
}

QRect Place(const ui::Bounds& bounds) {
    return QRect(bounds.left, bounds.top, bounds.width, bounds.height);
}

TEST_F(QtFormFixture, WindowFollowsTheLayout) {
    const ui::FormLayout& layout = Form1Layout();
    QWidget& window = Window().Widget();
    EXPECT_EQ(window.size(), QSize(layout.client_width, layout.client_height));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Caption(), layout.caption);
    EXPECT_TRUE(IsCjkFace(QFontInfo(window.font()).family()))
        << QFontInfo(window.font()).family().toStdString();
    EXPECT_EQ(QFontInfo(window.font()).pixelSize(), layout.font.height);

    ASSERT_EQ(layout.buttons.size(), 3u);
    for (const ui::ButtonLayout& expected : layout.buttons) {
        SCOPED_TRACE(expected.name);
        auto& button = static_cast<QPushButton&>(Button(expected.name));
        EXPECT_EQ(button.geometry(), Place(expected.bounds));
        EXPECT_EQ(button.text().toStdString(), expected.caption);
        EXPECT_EQ(button.toolTip().toStdString(), expected.hint);
        ExpectFits(button.font(), button.text(), button.size());
    }

    ASSERT_EQ(layout.list_views.size(), 1u);
    const ui::ListViewLayout& expected_list = layout.list_views[0];
    QTreeWidget& list = List();
    EXPECT_EQ(list.geometry(), Place(expected_list.bounds));
    EXPECT_EQ(list.toolTip().toStdString(), expected_list.hint);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    ASSERT_EQ(list.columnCount(), static_cast<int>(expected_list.columns.size()));
    for (int column = 0; column < list.columnCount(); ++column) {
        const ui::ListColumnLayout& expected = expected_list.columns[column];
        EXPECT_EQ(list.headerItem()->text(column).toStdString(), expected.caption);
        EXPECT_EQ(list.header()->sectionSize(column), expected.width);
    }
    EXPECT_TRUE(list.header()->sectionsClickable());

    // Tab order: the list, then 选择照片, 清除隐私, 清空列表, and round again.
    const std::vector<QWidget*> chain = {&list, &Button("btnSelectImages"),
                                         &Button("btnRemoveExif"), &Button("btnClearList"), &list};
    QWidget* at = &list;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        do {
            at = at->nextInFocusChain();
        } while (std::find(chain.begin(), chain.end(), at) == chain.end());
        EXPECT_EQ(at, chain[i]) << i;
    }

    // The label keeps its place; it may only grow around it to fit its face's characters, and
    // not down onto the list.
    ASSERT_EQ(layout.labels.size(), 1u);
    const QRect label = Window().FindQtLabel(layout.labels[0].name).geometry();
    EXPECT_TRUE(label.contains(Place(layout.labels[0].bounds)))
        << label.x() << "," << label.y() << " " << label.width() << "x" << label.height();
    EXPECT_LT(label.bottom(), expected_list.bounds.top);
}

// The list as the Windows list view draws it at the same scale and with the same face (under
// Wine, 宋体 is the same Noto face): a header 21 pixels high and rows 18 pixels high, so that 9
// rows and a third show in its 168 pixels under the header. The headers sit on the list's own
// background, also beyond the last column, with a divider at each column's right edge and the
// caption 6 pixels in from its left edge.
TEST_F(QtFormFixture, ListLooksAsOnWindows) {
    constexpr int kWindowsHeader = 21;
    constexpr int kWindowsRow = 18;
    constexpr double kWindowsRowsShown = 168.0 / kWindowsRow;
    for (int i = 0; i < 12; ++i) {
        Put("p" + std::to_string(i) + ".jpg", ExifJpeg());
    }
    std::vector<std::string> urls;
    for (int i = 0; i < 12; ++i) {
        urls.push_back(FileUrl(dir_ / ("p" + std::to_string(i) + ".jpg")));
    }
    DropUrls(*List().viewport(), urls);
    QTreeWidget& list = List();
    ASSERT_EQ(list.topLevelItemCount(), 12);
    QHeaderView& header = *list.header();
    EXPECT_EQ(header.height(), kWindowsHeader);
    const int row = list.visualItemRect(list.topLevelItem(0)).height();
    EXPECT_EQ(row, kWindowsRow);
    const double shown = static_cast<double>(list.viewport()->height()) / row;
    EXPECT_EQ(static_cast<int>(shown), static_cast<int>(kWindowsRowsShown)) << shown;
    EXPECT_NEAR(shown, kWindowsRowsShown, 0.25);

    const QImage drawn = header.grab().toImage();
    const QColor background = list.palette().color(QPalette::Base);
    const auto ink = [&](int x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixelColor(x, y) != background) {
                return true;
            }
        }
        return false;
    };
    int right = 0;
    for (int column = 0; column < header.count(); ++column) {
        SCOPED_TRACE(column);
        const int left = header.sectionViewportPosition(column);
        right = left + header.sectionSize(column) - 1;
        // The divider's line, and the caption's ink from 6 pixels in (glyphs may start a pixel
        // or two right of their origin).
        EXPECT_NE(drawn.pixelColor(right, kWindowsHeader / 2), background);
        int first = left;
        while (first < right && !ink(first)) {
            ++first;
        }
        EXPECT_GE(first, left + 6);
        EXPECT_LE(first, left + 9);
    }
    for (int x = right + 1; x < drawn.width(); ++x) {
        ASSERT_FALSE(ink(x)) << "beyond the last column at " << x;
    }
}

// A name the layout lacks raises the error that names it, as on Windows.
TEST_F(QtFormFixture, UnknownComponentNamesRaiseNamingThem) {
    const auto named = [](const std::string& name) {
        return [name](const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), ("no component named " + name).c_str());
        };
    };
    ui::Form& form = Window();
    EXPECT_TRUE(
        Raises<std::out_of_range>([&] { form.FindButton("btnMissing"); }, named("btnMissing")));
    EXPECT_TRUE(
        Raises<std::out_of_range>([&] { form.FindLabel("lvPicList"); }, named("lvPicList")));
    EXPECT_TRUE(Raises<std::out_of_range>([&] { form.FindOpenDialog(""); }, named("")));
}

TEST(NameFilters, PatternsInTheParenthesesQtReads) {
    EXPECT_EQ(
        ui::qt::NameFilters("All Support (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG Image File "
                            "(*.jpg)|*.jpg|All FIle(*.*)|*.*|dangling"),
        (QStringList{"All Support (*.jpg *.jpeg)", "JPEG Image File (*.jpg)", "All FIle (*.*)"}));
}

TEST_F(QtFormFixture, SelectsPhotosThroughTheDialog) {
    Put("a.jpg", ExifJpeg());
    Put("b.JPG", PlainJpeg());
    Put("c.jpeg", ExifJpeg());
    Put("notes.txt", "text");
    bool had_preview = false;
    std::string filter;
    OnNextModal([&](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        // The pane has no meta-object of its own: found by name, checked by type.
        had_preview = dynamic_cast<ui::qt::PicturePreview*>(
                          dialog->findChild<QFrame*>(QStringLiteral("picturePreview"))) != nullptr;
        filter = dialog->selectedNameFilter().toStdString();
        dialog->setDirectory(QString::fromStdString(dir_.Path()));
        auto* names = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(names, nullptr);
        names->setText(QStringLiteral("\"b.JPG\" \"notes.txt\" \"c.jpeg\" \"a.jpg\""));
        static_cast<QDialog*>(dialog)->accept();  // what the Open button does
    });
    Click("btnSelectImages");

    EXPECT_TRUE(had_preview);
    EXPECT_EQ(filter, "All Support (*.jpg *.jpeg)");
    EXPECT_EQ(Column(0), (std::vector<std::string>{"b.JPG", "c.jpeg", "a.jpg"}));
    EXPECT_EQ(Column(1),
              (std::vector<std::string>{"不含隐私数据", "发现隐私数据", "发现隐私数据"}));
    EXPECT_EQ(Column(2), std::vector<std::string>(3, dir_.Path() + "/"));
    EXPECT_EQ(Caption(), Title(3, 2));
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(List().topLevelItem(row)->icon(0).isNull()) << row;
    }

    // Cancelling rebuilds the title from the counts and takes nothing.
    OnNextModal([](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->reject(); });
    Click("btnSelectImages");
    EXPECT_EQ(List().topLevelItemCount(), 3);
    EXPECT_EQ(Caption(), Title(3, 2));
}

// In a Chinese session the dialog's own texts are Chinese where Qt's translations have them,
// the type of a folder too, which Qt 6.4's translations carry under an older context only.
TEST(QtTexts, OpenDialogTextsInTheSessionsLanguage) {
    ui::qt::QtTexts texts;
    ASSERT_TRUE(texts.Load(QLocale(QLocale::Chinese, QLocale::China)))
        << "qtbase's Chinese translations are not installed (qt6-translations-l10n)";
    QCoreApplication::installTranslator(&texts);
    TempDir dir;
    const QFileIconProvider types;
    EXPECT_EQ(types.type(QFileInfo(QString::fromStdString(dir.Path()))).toStdString(), "文件夹");
    EXPECT_EQ(QFileDialog::tr("Look in:").toStdString(), "查找范围：");
    QCoreApplication::removeTranslator(&texts);
    EXPECT_EQ(types.type(QFileInfo(QString::fromStdString(dir.Path()))).toStdString(), "Folder");
}

// Picks names in the dialog as the user does: the folder, then the names as the dialog shows
// them, typed quoted into the file name box, then Open; then runs after.
void PickInDialog(const std::string& folder, const std::string& quoted_names,
                  std::function<void()> after = nullptr) {
    OnNextModal([=](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(QString::fromStdString(folder));
        auto* names = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(names, nullptr);
        names->setText(QString::fromStdString(quoted_names));
        static_cast<QDialog*>(dialog)->accept();  // what the Open button does
        if (after) {
            after();
        }
    });
}

// Qt's dialog leaves out names that are no UTF-8, but one typed as a file manager shows it
// (U+FFFD for its stray bytes) is found again by its bytes and taken in.
TEST_F(QtFormFixture, DialogNameTypedAsShownFindsTheFileInAnotherEncoding) {
    const std::string latin1 = Put("caf\xE9.jpg", ExifJpeg());
    PickInDialog(dir_.Path(), "caf\uFFFD.jpg");
    Click("btnSelectImages");
    ASSERT_EQ(form_->lvPicList->Count(), 1);
    EXPECT_EQ(form_->lvPicList->Item(0).Caption(), "caf\xE9.jpg");
    Click("btnRemoveExif");
    EXPECT_EQ(ReadFile(latin1).size(), ExifJpeg().size() - 104);
}

// When a name that reads the same stands beside it, the text cannot tell which file the user
// picked: the error box names it and neither file is touched; the other photos are taken.
TEST_F(QtFormFixture, DialogPickThatCannotBeToldFromItsLookAlikeIsNamed) {
    const std::string latin1 = Put("caf\xE9.jpg", ExifJpeg());
    const std::string look_alike = Put("caf\uFFFD.jpg", ExifJpeg());
    Put("plain.jpg", PlainJpeg());
    std::string text;
    PickInDialog(dir_.Path(), "\"caf\uFFFD.jpg\" \"plain.jpg\"", [&] {
        OnNextModal([&](QWidget& widget) {
            auto* box = qobject_cast<QMessageBox*>(&widget);
            ASSERT_NE(box, nullptr);
            text = box->text().toStdString();
            box->button(QMessageBox::Ok)->click();
        });
    });
    Click("btnSelectImages");
    EXPECT_NE(text.find("\"" + dir_.Path() + "/caf\uFFFD.jpg\""), std::string::npos) << text;
    EXPECT_EQ(Column(0), std::vector<std::string>{"plain.jpg"});
    Click("btnRemoveExif");
    EXPECT_EQ(ReadFile(latin1), ExifJpeg());
    EXPECT_EQ(ReadFile(look_alike), ExifJpeg());
}

// The dialog opens at a size where the look-in box shows the whole folder, every column of the
// file list shows its header and its values whole, and the picture pane stands beside them.
TEST_F(QtFormFixture, DialogOpensWithEverythingInView) {
    // A folder name as long as a photo folder's usually is, and a camera's file names.
    const std::string folder = dir_ / "2026-12-13 海边日落 Holiday photos";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const char* name : {"IMG_20261213_064012.jpg", "海边日落_全景拼接_最终版本.jpg"}) {
        std::ofstream(folder + "/" + name, std::ios::binary) << ExifJpeg();
    }
    std::vector<std::string> problems;
    OnNextModal([&](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(QString::fromStdString(folder));
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* look_in = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        auto* pane = dialog->findChild<QFrame*>(QStringLiteral("picturePreview"));
        ASSERT_TRUE(tree != nullptr && look_in != nullptr && pane != nullptr);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) == 2; }));
        QTest::qWait(50);  // the sizes and dates arrive after the names

        QStyleOptionComboBox option;
        option.initFrom(look_in);
        const QRect field = look_in->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, look_in);
        // The whole folder, or room for 48 characters of it.
        const int text =
            std::min(look_in->fontMetrics().horizontalAdvance(look_in->currentText()) + 4,
                     48 * look_in->fontMetrics().averageCharWidth()) +
            look_in->iconSize().width();
        if (field.width() < text) {
            problems.push_back("look-in box " + std::to_string(field.width()) + " < " +
                               std::to_string(text));
        }
        const QHeaderView* header = tree->header();
        int used = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) {
                continue;
            }
            // The widest value of the column, as the view itself measures it.
            const QAbstractItemView& view = *tree;
            const int wanted =
                std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
            if (header->sectionSize(column) < wanted) {
                problems.push_back("column " + std::to_string(column) + " " +
                                   std::to_string(header->sectionSize(column)) + " < " +
                                   std::to_string(wanted));
            }
            used += header->sectionSize(column);
        }
        if (used > tree->viewport()->width()) {
            problems.push_back("columns " + std::to_string(used) + " > list " +
                               std::to_string(tree->viewport()->width()));
        }
        const QRect shown(pane->mapTo(dialog, QPoint(0, 0)), pane->size());
        if (!pane->isVisible() || !dialog->rect().contains(shown)) {
            problems.push_back("picture pane not whole in the dialog");
        }
        if (tree->viewport()->width() < 2 * pane->width()) {
            problems.push_back("file list " + std::to_string(tree->viewport()->width()) +
                               " narrower than twice the pane");
        }
        qobject_cast<QDialog*>(dialog)->reject();
    });
    Click("btnSelectImages");
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// The file list's type column reads what the user's language calls a JPEG, whole, on a machine
// where the dialog has never been opened before.
struct TypeColumnCase {
    std::string name;
    const char* locale;
    std::string type;  // what the list shows for a .jpg file
};

void PrintTo(const TypeColumnCase& value, std::ostream* out) {
    *out << value.name;
}

class DialogTypeColumnTable : public QtFormFixture,
                              public testing::WithParamInterface<TypeColumnCase> {
  protected:
    DialogTypeColumnTable() {
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    }
    ~DialogTypeColumnTable() override { QLocale::setDefault(saved_); }

  private:
    QLocale saved_;
};

TEST_P(DialogTypeColumnTable, ShowsAJpegsTypeWhole) {
    const std::string folder = dir_ / "photos";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    std::ofstream(folder + "/IMG_0001.jpg", std::ios::binary) << ExifJpeg();
    QString shown;  // what the list shows
    int width = 0;
    int wanted = 0;
    OnNextModal([&](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(QString::fromStdString(folder));
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        const QAbstractItemModel& model = *tree->model();
        const auto type = [&] { return model.index(0, 2, tree->rootIndex()).data().toString(); };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return model.rowCount(tree->rootIndex()) == 1 && !type().isEmpty(); }));
        shown = type();
        width = tree->header()->sectionSize(2);
        const QAbstractItemView& view = *tree;
        wanted = std::max(view.sizeHintForColumn(2), tree->header()->sectionSizeHint(2));
        qobject_cast<QDialog*>(dialog)->reject();
    });
    Click("btnSelectImages");
    EXPECT_EQ(shown.toStdString(), GetParam().type);
    EXPECT_GE(width, wanted) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTypeColumnTable,
                         testing::Values(TypeColumnCase{"English", "en_US", "JPEG image"},
                                         TypeColumnCase{"Chinese", "zh_CN", "JPEG 图像"}),
                         RowName());

// The picture pane decodes at the size it shows, and only the picture current once the
// selection has settled.
TEST(PicturePreview, DecodesOnlyWhatItShows) {
    TempDir dir;
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    std::vector<QString> photos;
    for (int i = 0; i < 50; ++i) {
        photos.push_back(QString::fromStdString(dir / ("p" + std::to_string(i) + ".jpg")));
        ASSERT_TRUE(picture.save(photos.back(), "JPEG"));
    }
    const QString not_jpeg = QString::fromStdString(dir / "shown.jpg");
    ASSERT_TRUE(picture.save(not_jpeg, "PNG"));

    int decodes = 0;
    ui::qt::PicturePreview preview(nullptr, [&decodes](QImageReader& reader) {
        ++decodes;
        return ui::qt::PicturePreview::Read(reader);
    });
    preview.show();
    for (const QString& photo : photos) {
        preview.Show(photo);
    }
    QTest::qWait(50);
    EXPECT_EQ(decodes, 1);
    // In the screen's pixels, which a scaled display (qt_picture_pane_at_200_percent) has more
    // of: the room under the line that gives the picture's size.
    const QSize shown = preview.Picture().size();
    const QSize room =
        (QSizeF(preview.contentsRect().size() - QSize(0, preview.fontMetrics().height() + 1)) *
         preview.devicePixelRatioF())
            .toSize();
    EXPECT_TRUE(shown.width() == room.width() || shown.height() == room.height());
    EXPECT_LE(shown.width(), room.width());
    EXPECT_LE(shown.height(), room.height());
    EXPECT_NEAR(shown.width() * 3.0 / 4.0, shown.height(), 1.0);

    preview.Show(not_jpeg);  // a PNG, whatever its name says: the pane shows JPEG only
    QTest::qWait(50);
    EXPECT_TRUE(preview.Picture().isNull());
}

// The pane shows the files the window takes in, by their names, whose bytes are a JPEG's, as
// the Windows pane does.
TEST(PicturePreview, ShowsJpegsNamedAsTheWindowTakesThem) {
    TempDir dir;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const struct {
        const char* file;
        const char* format;
        bool shown;
    } rows[] = {{"a.jpg", "JPEG", true},
                {"A.JPEG", "JPEG", true},
                {"png.jpg", "PNG", false},
                {"jpeg.png", "JPEG", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString path = QString::fromStdString(dir / row.file);
        ASSERT_TRUE(picture.save(path, row.format));
        ui::qt::PicturePreview preview(nullptr);
        preview.Show(path);
        QTest::qWait(20);
        EXPECT_EQ(!preview.Picture().isNull(), row.shown);
    }
}

// The pane turns a photo upright as its Exif orientation says, as the Windows pane does: the
// stored picture has its red quarter top left, and each orientation says where it belongs.
// It is larger than the pane: a photo stored on its side must fit once turned.
TEST(PicturePreview, ShowsThePhotoUpright) {
    QImage stored(320, 240, QImage::Format_RGB32);
    stored.fill(QColor(30, 30, 220));
    QPainter(&stored).fillRect(0, 0, 160, 120, QColor(220, 30, 30));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(stored.save(&buffer, "JPEG", 95));
    const std::string bytes(jpeg.constData(), static_cast<std::size_t>(jpeg.size()));

    struct Case {
        std::uint16_t orientation;
        bool portrait;
        bool red_left;
        bool red_top;
    };
    TempDir dir;
    for (const Case& c : {Case{1, false, true, true}, Case{3, false, false, false},
                          Case{6, true, false, true}, Case{8, true, true, false}}) {
        SCOPED_TRACE(c.orientation);
        const std::string path = dir / ("o" + std::to_string(c.orientation) + ".jpg");
        std::ofstream(path, std::ios::binary)
            << WithSegmentFirst(bytes, ExifWithOrientation(c.orientation));
        ui::qt::PicturePreview preview(nullptr);
        preview.show();
        preview.Show(QString::fromStdString(path));
        QTest::qWait(20);
        const QImage shown = preview.Picture().toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.height() > shown.width(), c.portrait);
        EXPECT_EQ(preview.SizeText(), c.portrait ? "240 x 320" : "320 x 240");
        EXPECT_TRUE(preview.contentsRect().contains(preview.PictureRect()));
        EXPECT_TRUE(preview.contentsRect().contains(preview.SizeTextRect()));
        // Where the red pixels are, against the picture's middle.
        double red_x = 0;
        double red_y = 0;
        int reds = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                if (pixel.red() > 150 && pixel.blue() < 100) {
                    red_x += x;
                    red_y += y;
                    ++reds;
                }
            }
        }
        ASSERT_GT(reds, 0);
        EXPECT_EQ(red_x / reds < shown.width() / 2.0, c.red_left);
        EXPECT_EQ(red_y / reds < shown.height() / 2.0, c.red_top);
    }
}

// Under the picture its size, as the Windows pane gives it: centred right below the picture, the
// two together in the middle of the pane.
TEST(PicturePreview, GivesThePictureSizeUnderThePicture) {
    TempDir dir;
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = QString::fromStdString(dir / "p.jpg");
    ASSERT_TRUE(picture.save(path, "JPEG"));
    ui::qt::PicturePreview preview(nullptr);
    preview.show();
    preview.Show(path);
    QTest::qWait(20);
    EXPECT_EQ(preview.SizeText(), "640 x 480");
    const QRect inside = preview.contentsRect();
    const QRect shown = preview.PictureRect();
    const QRect text = preview.SizeTextRect();
    EXPECT_EQ(text.top(), shown.bottom() + 2);
    EXPECT_EQ(text.height(), preview.fontMetrics().height());
    EXPECT_LE(std::abs(shown.center().x() - inside.center().x()), 1);
    EXPECT_LE(std::abs((shown.top() - inside.top()) - (inside.bottom() - text.bottom())), 1);
    // The caption's ink is there, in its line and about the pane's middle.
    const QImage drawn = preview.grab().toImage();
    const QColor background = preview.palette().color(QPalette::Window);
    int left = drawn.width();
    int right = -1;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (drawn.pixelColor(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, left);
    EXPECT_LE(std::abs((left + right) / 2 - inside.center().x()), 2);
    EXPECT_NEAR(right - left + 1, preview.fontMetrics().horizontalAdvance("640 x 480"), 3);

    preview.Show(QString());
    QTest::qWait(20);
    EXPECT_TRUE(preview.SizeText().isEmpty());
}

}  // namespace
}  // namespace velmora::test
