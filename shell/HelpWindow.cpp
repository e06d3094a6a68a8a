// SPDX-License-Identifier: MIT
#include "shell/HelpWindow.h"

#include "shell/HelpText.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace moq {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new HelpText(this)) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("MOQ ヘルプ"));
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setFont(designFont(10.5));
    browser_->setAccessibleName(QStringLiteral("ヘルプ"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(520, 560);
}

void HelpWindow::openContents(const QString& path) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() != this) {
        opener_ = focus;
    }
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        browser_->showPage(QString::fromUtf8(file.readAll()));
    } else {
        browser_->setPlainText(
            QStringLiteral("ヘルプファイル MOQ.hlp が見つかりません。\n\n"
                           "MOQ.hlp をプログラムと同じフォルダ、またはインストール先の "
                           "share/moq フォルダに置いてください。"));
        browser_->moveCursor(QTextCursor::Start);
    }
    browser_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
    browser_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    hide(); // first, so that the window manager does not pick the window to activate
    // Back to the window and the control the help was opened from, unless
    // that window has been hidden meanwhile.
    if (opener_ && opener_->isVisible()) {
        opener_->window()->activateWindow();
        opener_->setFocus(Qt::OtherFocusReason);
    }
    opener_ = nullptr;
}

} // namespace moq
