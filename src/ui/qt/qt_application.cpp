#include "ui/qt/qt_application.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "ui/qt/accessible_roles.h"
#include "ui/qt/qt_drop.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/stop_signals.h"
#include "ui/qt/text.h"
#include "ui/qt/uri_list.h"

namespace velmora::ui::qt {

namespace {

// The dropped files as the bytes of their names: read from the drop's own text/uri-list, since
// Qt's URLs turn a name that is no valid UTF-8 into another name.
std::vector<std::string> DroppedFiles(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    const QByteArray list = data->data(QStringLiteral("text/uri-list"));
    return LocalFiles(std::string(list.constData(), static_cast<std::size_t>(list.size())));
}

// Every drag and drop is answered as a copy, whatever action the source proposes: the photos
// stay where they are, and a source that deletes what was moved (a Shift-drag) never deletes the
// user's originals. A source that offers no copy at all is refused, since Qt would answer it
// with the move it proposes. False when refused.
bool AnswerAsCopy(QDropEvent& event) {
    if (!event.possibleActions().testFlag(Qt::CopyAction)) {
        event.ignore();
        return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

// The working folder's path as the system has it (bytes), or "." when it cannot be read.
std::string WorkingFolder() {
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return ".";
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

}  // namespace

QtApplication::QtApplication()
    // Before a handler is set (the window is still being built) the error goes to stderr.
    : ApplicationBase([](const std::exception& error) {
          std::fprintf(stderr, "velmora: %s\n", error.what());
      }) {
    QCoreApplication::instance()->installEventFilter(this);
    InstallAccessibleRoles();
}

QtApplication::~QtApplication() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

std::string QtApplication::ExeName() const {
    const QByteArray name = QFile::encodeName(QCoreApplication::applicationFilePath());
    return std::string(name.constData(), static_cast<std::size_t>(name.size()));
}

std::unique_ptr<Form> QtApplication::CreateForm(const FormLayout& layout) {
    const bool main = !has_main_form_;
    auto form = std::make_unique<QtForm>(layout, Errors(), drop_targets_, main);
    if (main) {
        main_widget_ = &form->Widget();
    }
    has_main_form_ = true;
    return form;
}

void QtApplication::Run() {
    if (has_main_form_ && !session_ended_) {
        // The signals are the loop's to read: before it runs nothing is in hand, and a signal
        // ends the program as it ends any.
        StopSignals stop_signals([this](int signal) { EndSession(signal); });
        running_ = true;
        QApplication::exec();
        running_ = false;
    }
}

void QtApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

void QtApplication::ShowErrorBox(const std::string& text, const std::string& caption) {
    if (session_ended_) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    main_widget_);
    box.exec();
}

bool QtApplication::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit) {
        // The session manager's request to end the program (the platform's termination) while
        // the window is open. A Quit after the user's close is the loop's own end.
        if (watched != QCoreApplication::instance() || main_widget_ == nullptr ||
            main_widget_->Closed()) {
            return false;
        }
        EndSession(0);
        return true;
    }
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            break;
        default:
            return false;
    }
    Window* const window = drop_targets_.Find(watched);
    if (window == nullptr) {
        return false;
    }
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() == nullptr || !drag->mimeData()->hasUrls()) {
            drag->ignore();
        } else {
            AnswerAsCopy(*drag);
        }
    } else if (event->type() == QEvent::Drop) {
        Dropped(watched, event);
    }
    return true;
}

void QtApplication::Dropped(QObject* target, QEvent* event) {
    auto* drop_event = static_cast<QDropEvent*>(event);
    if (!AnswerAsCopy(*drop_event)) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, where = QPointer<const QObject>(target),
         names = DroppedFiles(drop_event->mimeData())] { Deliver(where, names); },
        Qt::QueuedConnection);
}

void QtApplication::EndSession(int signal) {
    if (session_ended_) {
        return;
    }
    session_ended_ = true;
    ending_signal_ = signal;
    if (main_widget_ != nullptr && !main_widget_->Closed()) {
        main_widget_->EndSession();
    }
    // Every loop ends, the message loop and any modal one within it (a dialog, an error box);
    // long work sees the end when it next reads its messages, and stops.
    if (running_) {
        QCoreApplication::exit(0);
    }
}

void QtApplication::DropCommandLine(Window& target) {
    const QObject* widget = drop_targets_.WidgetOf(target);
    if (command_line_.empty() || widget == nullptr) {
        return;
    }
    // A relative path is the working folder's, as a file manager would have named it whole.
    std::vector<std::string> names;
    std::string folder;
    for (const std::string& path : command_line_) {
        if (!path.empty() && path.front() != '/' && folder.empty()) {
            folder = WorkingFolder();
        }
        names.push_back(path.empty() || path.front() == '/' ? path : folder + "/" + path);
    }
    QMetaObject::invokeMethod(
        this,
        [this, where = QPointer<const QObject>(widget), names = std::move(names)] {
            Deliver(where, names);
        },
        Qt::QueuedConnection);
}

void QtApplication::Deliver(const QPointer<const QObject>& target, std::vector<std::string> names) {
    // The widget may have gone, or stopped taking drops, while the message was queued.
    Window* const window = target != nullptr ? drop_targets_.Find(target) : nullptr;
    QtDrop drop(std::move(names));
    if (HasHook() && window != nullptr) {
        AppMessage message;
        message.kind = AppMessage::Kind::DropFiles;
        message.window = window;
        message.drop = &drop;
        PassToHook(message);
    }
    // Nothing is held for a drop on Linux; a drop nobody took is simply let go.
    if (!drop.Finished()) {
        drop.Finish();
    }
}

}  // namespace velmora::ui::qt
