/*
 * Test helpers for the Qt main window. The fixture builds the Qt platform and the real TForm1 on
 * it, shows the form and waits until it is exposed. The free helpers act on that window from
 * outside: they feed it drops in the form a file manager sends, act on the modal dialogs it opens,
 * and check files after a clearing. The form is destroyed before the platform it was built on.
 */
#include "qt_form_fixture.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "form/error_box.h"

namespace velmora::test {

using namespace form;

void OnNextModal(std::function<void(QWidget& dialog)> action) {
    auto* poll = new QTimer(qApp);
    auto* waited = new QElapsedTimer;
    waited->start();
    // The timer belongs to qApp and fires from whatever event loop is running, including a
    // dialog's nested one. It is stopped before `action` runs, so a dialog opened from `action`
    // does not set it off again.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, action] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) {
            if (waited->elapsed() > 5000) {
                ADD_FAILURE() << "no modal dialog came up";
                poll->deleteLater();
                delete waited;
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete waited;
        action(*dialog);
    });
    poll->start(10);
}

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || std::strchr("/-._~", c) != nullptr) {
            url += c;
        } else {
            // Four bytes hold '%', two hex digits and the terminator.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        }
    }
    return url;
}

void DropUrls(QWidget& target, const std::vector<std::string>& urls, QPoint at) {
    // The URLs as a file manager offers them: text/uri-list, one per line.
    QByteArray list;
    for (const std::string& url : urls) {
        // text/uri-list ends every line with CRLF.
        list += QByteArray(url.data(), static_cast<qsizetype>(url.size())) + "\r\n";
    }
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), list);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the drag was refused";
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted()) << "the drop was refused";
    QCoreApplication::processEvents();  // the files follow the drop through the event queue
}

int StrippedBeforeTheStop(const std::vector<std::string>& paths) {
    const std::string stripped = Soi() + Body();
    std::size_t done = 0;
    // Counts the leading files equal to the stripped form; with five paths where only the first
    // two are stripped, it returns 2 and checks files 2 to 4 against the untouched photo.
    while (done < paths.size() && ReadFile(paths[done]) == stripped) {
        ++done;
    }
    for (std::size_t i = done; i < paths.size(); ++i) {
        EXPECT_EQ(ReadFile(paths[i]), ExifJpeg()) << i;
    }
    return static_cast<int>(done);
}

QtFormFixture::QtFormFixture() : platform_(std::make_unique<ui::qt::QtPlatform>()) {
    // Set before TForm1 is built, so every test starts from the same sort order.
    SortAscending = false;
    platform_->App().SetOnException(
        [this](const std::exception& error) { ShowDefaultError(*platform_, error); });
    form_ = std::make_unique<TForm1>(*platform_, clock_.Reading());
    form_->Window().Show();
    // Drops, grabs and clicks need a window that is already exposed.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window().Widget()));
}

QtFormFixture::~QtFormFixture() {
    // The form was built over *platform_, so it is destroyed first and is never left without its
    // platform.
    form_.reset();
    platform_.reset();
}

std::string QtFormFixture::Put(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ / name;
    WriteFile(path, bytes);
    return path;
}

void QtFormFixture::Click(const std::string& button) {
    QTest::mouseClick(&Button(button), Qt::LeftButton);
}

std::vector<std::string> QtFormFixture::Column(int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < List().topLevelItemCount(); ++row) {
        texts.push_back(List().topLevelItem(row)->text(column).toStdString());
    }
    return texts;
}

}  // namespace velmora::test
