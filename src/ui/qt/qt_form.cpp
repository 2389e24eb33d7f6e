/*
 * Builds a fixed window from a FormLayout and answers the Form interface over it. The constructor
 * styles the FormWidget, creates the components keyed by their layout names, then chains the tab
 * order. Close requests from the widget come back through MayClose and Closing, and the handlers
 * run inside the error boundary. The widget joins the shared DropTargets only through
 * AcceptDroppedFiles, and the destructor removes it. Only the main form quits the message loop on
 * close and shows launcher progress.
 */
#include "ui/qt/qt_form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/qt/text.h"
#include "ui/qt/ui_font.h"

namespace velmora::ui::qt {

QtForm::QtForm(const FormLayout& layout, ErrorBoundary& errors, DropTargets& drop_targets,
               bool main)
    : errors_(errors),
      drop_targets_(drop_targets),
      main_(main),
      widget_(std::make_unique<FormWidget>()) {
    QWidget& widget = *widget_;
    widget.setObjectName(ToQString(layout.name));
    // Single fixed border: title, system menu, minimise and close; no maximise.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    widget.setFixedSize(layout.client_width, layout.client_height);
    widget.setWindowTitle(ToQString(layout.caption));
    widget.setFont(ToQFont(layout.font));
    QPalette palette = widget.palette();
    // The window background takes the palette's button colour, and autofill makes Qt paint it.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    // The widget asks before it closes and reports the close; both come back here, so the form's
    // handlers run inside the error boundary.
    widget_->SetOnCloseQuery([this] { return MayClose(); });
    widget_->SetOnClose([this] { Closing(); });

    // Image lists are made first, because the list views below look theirs up by name.
    for (const ImageListLayout& images : layout.image_lists) {
        image_lists_[images.name] = std::make_unique<QtImageList>();
    }
    for (const ButtonLayout& button : layout.buttons) {
        buttons_[button.name] =
            std::make_unique<QtButton>(&widget, button, layout.show_hints, errors_);
    }
    for (const LabelLayout& label : layout.labels) {
        labels_[label.name] = new QtLabel(&widget, label, errors_);
    }
    // A list view that names no known image list gets this shared empty one, which lives until the
    // program ends.
    static const QtImageList kNoImages;
    for (const ListViewLayout& list : layout.list_views) {
        const auto images = image_lists_.find(list.small_images);
        auto view = std::make_unique<QtListView>(
            &widget, list, images != image_lists_.end() ? *images->second : kNoImages, errors_,
            drop_targets_);
        if (layout.show_hints) {
            view->Widget().setToolTip(ToQString(list.hint));
            view->Widget().setAccessibleDescription(ToQString(list.hint));
        }
        list_views_[list.name] = std::move(view);
    }
    for (const OpenDialogLayout& dialog : layout.open_dialogs) {
        open_dialogs_[dialog.name] =
            std::make_unique<QtOpenPictureDialog>(&widget, dialog, errors_);
    }
    SetTabOrder(layout);
}

QtForm::~QtForm() {
    drop_targets_.Remove(widget_.get());
}

// Only buttons and list views take part. stable_sort keeps layout order among equal tab_order
// values: buttons at 0 and 1 and a list at 0 give button 0, list, button 1. Each widget is chained
// to the next, and the first gets focus.
void QtForm::SetTabOrder(const FormLayout& layout) {
    std::vector<std::pair<int, QWidget*>> order;
    for (const ButtonLayout& button : layout.buttons) {
        order.emplace_back(button.tab_order, &buttons_.at(button.name)->Widget());
    }
    for (const ListViewLayout& list : layout.list_views) {
        order.emplace_back(list.tab_order, &list_views_.at(list.name)->Widget());
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    }
    if (!order.empty()) {
        order.front().second->setFocus();
    }
}

// Once added, the application's event filter finds this form for drops on its widget.
void QtForm::AcceptDroppedFiles() {
    widget_->setAcceptDrops(true);
    drop_targets_.Add(widget_.get(), this);
}

void QtForm::SetOnSessionEnd(std::function<void()> handler) {
    widget_->SetOnSessionEnd([this, handler = std::move(handler)] { errors_.Call(handler); });
}

void QtForm::SetCaption(const std::string& caption) {
    widget_->setWindowTitle(ToQString(caption));
}

std::string QtForm::Caption() const {
    return ToStdString(widget_->windowTitle());
}

void QtForm::Show() {
    // Centres the window on the primary screen's available area; with no screen, Qt chooses the
    // place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect centred(QPoint(0, 0), widget_->size());
        centred.moveCenter(screen->availableGeometry().center());
        widget_->move(centred.topLeft());
    }
    widget_->show();
}

void QtForm::Close() {
    widget_->close();
}

// Leaving the busy state also clears any launcher progress.
void QtForm::SetBusy(bool busy) {
    if (busy) {
        widget_->setCursor(Qt::BusyCursor);
    } else {
        widget_->unsetCursor();
        if (progress_) {
            progress_->Clear();
        }
    }
}

void QtForm::SetProgress(int done, int total) {
    if (!main_) {
        return;
    }
    if (!progress_) {
        // Made at the first progress, for the application's desktop file name.
        progress_ = std::make_unique<LauncherProgress>(QGuiApplication::desktopFileName());
    }
    progress_->Show(done, total);
}

// Closing is allowed unless the handler sets the flag to false.
bool QtForm::MayClose() {
    bool can_close = true;
    if (on_close_query_) {
        errors_.Call([&] { on_close_query_(can_close); });
    }
    return can_close;
}

// The close handler runs before the main form ends the loop.
void QtForm::Closing() {
    if (on_close_) {
        errors_.Call(on_close_);
    }
    if (main_) {
        QCoreApplication::quit();  // closing the main form ends the message loop
    }
}

}  // namespace velmora::ui::qt
