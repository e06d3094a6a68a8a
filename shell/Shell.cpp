// SPDX-License-Identifier: MIT
#include "shell/Shell.h"

#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "shell/HelpFile.h"
#include "shell/HelpWindow.h"
#include "shell/VersionBox.h"
#include "shell/VersionText.h"

namespace moq {

Shell::Shell(const Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), helpFiles_(helpFileCandidates()) {
    VersionBox::installAccessibleRole();
}

Shell::~Shell() = default;

void Shell::start() {
    loadCalendar().show();
}

Form1& Shell::loadCalendar() {
    if (!calendar_) {
        calendar_ = std::make_unique<Form1>(clock_);
        connectRequests(*calendar_);
        // Queued: the menu bar hands the focus back before the window hides.
        connect(calendar_.get(), &Form1::converterRequested, this, &Shell::showConverter,
                Qt::QueuedConnection);
    }
    return *calendar_;
}

Form2& Shell::loadConverter() {
    if (!converter_) {
        converter_ = std::make_unique<Form2>();
        connectRequests(*converter_);
        connect(converter_.get(), &Form2::calendarRequested, this, &Shell::showCalendar,
                Qt::QueuedConnection);
    }
    return *converter_;
}

void Shell::connectRequests(ToolWindow& window) {
    connect(&window, &ToolWindow::endRequested, this, &Shell::end);
    connect(&window, &ToolWindow::helpRequested, this, &Shell::openHelp);
    connect(&window, &ToolWindow::versionRequested, this,
            [this, &window](const QString& windowName) { showVersion(&window, windowName); });
    connect(&window, &ToolWindow::unloaded, this, [this, &window] { formUnloaded(window); });
}

void Shell::showConverter() {
    if (calendar_) {
        calendar_->hide();
    }
    loadConverter().show();
}

void Shell::showCalendar() {
    Form1& calendar = loadCalendar();
    calendar.hideCalendarFrame();
    calendar.enableRevealTimer();
    calendar.show();
    if (converter_) {
        converter_->hide();
    }
}

void Shell::end() {
    if (ended_) {
        return;
    }
    ended_ = true;
    // Hidden, not closed: closing would run the unload steps.
    for (QWidget* window :
         {static_cast<QWidget*>(calendar_.get()), static_cast<QWidget*>(converter_.get()),
          static_cast<QWidget*>(help_.get())}) {
        if (window) {
            window->hide();
        }
    }
    emit ended();
}

void Shell::formUnloaded(const ToolWindow& window) {
    ToolWindow* other = nullptr;
    if (&window == calendar_.get()) {
        other = converter_.get();
    } else {
        other = calendar_.get();
    }
    if (other) {
        other->Form_Unload();
    }
    end();
}

void Shell::openHelp() {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
    }
    help_->openContents(findHelpFile(helpFiles_));
}

void Shell::showVersion(QWidget* parent, const QString& windowName) {
    const std::string text =
        versionText(windowName.toStdString(), MOQ_VERSION, MOQ_AUTHOR, MOQ_HOMEPAGE);
    auto* box = parent->findChild<VersionBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new VersionBox(parent);
    }
    box->showText(QString::fromStdString(text));
}

} // namespace moq
