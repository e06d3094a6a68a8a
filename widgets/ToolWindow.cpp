// SPDX-License-Identifier: MIT
#include "widgets/ToolWindow.h"

#include "widgets/Fonts.h"
#include "widgets/HeldAltCopies.h"
#include "widgets/HideCommitsComposition.h"
#include "widgets/KeepOnScreen.h"
#include "widgets/PaletteColours.h"
#include "widgets/QtFaults.h"
#include "widgets/Twips.h"
#include "widgets/WaylandFixedSize.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace moq {

ToolWindow::ToolWindow(const Design& design, std::function<void()> switchMenuClick)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      client_(new QWidget(this)), composition_(new HideCommitsComposition(*this)),
      versionName_(design.versionName) {
    // Set on the window, not the application: a desktop theme replaces the
    // application's font after start-up.
    setFont(designFont(9));
    // Qt names a minimised window by its icon text: it follows the title.
    connect(this, &QWidget::windowTitleChanged, this, &QWidget::setWindowIconText);
    setWindowTitle(design.caption);
    buildMenuBar(design, std::move(switchMenuClick));
    if (qtFaults::menuBarTakesHeldAltCopiesAsATap()) {
        heldAltCopies_ = new HeldAltCopies(*this); // after the menu bar
    }

    const QRect client = twipsRect(design.clientTwips.x(), design.clientTwips.y(),
                                   design.clientTwips.width(), design.clientTwips.height());
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(client.size());
    client_->setAutoFillBackground(true);
    setPaletteColour(*client_, QPalette::Window, design.background);
    setCentralWidget(client_);

    // Fixed single border: exactly the menu bar over the client area. Fixed
    // by hand, not by the layout, which would take the margins above in.
    const int menuHeight = menuBar()->sizeHint().height();
    designed_ = QSize(client.width(), client.height() + menuHeight);
    setFixedSize(designed_);
    setGeometry(client.x(), client.y() - menuHeight, client.width(), client.height() + menuHeight);
    // At the designed place unless some of the window, frame included,
    // would lie off the screen.
    new KeepOnScreen(*this);
    WaylandFixedSize::keep(*this);
}

void ToolWindow::buildMenuBar(const Design& design, std::function<void()> switchMenuClick) {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);

    QMenu* filemenu = bar->addMenu(QStringLiteral("ファイル"));
    filemenu->setObjectName(QStringLiteral("filemenu"));
    filemenu->setFont(designFont(9)); // a popup takes no font from its window
    QAction* endmenu = filemenu->addAction(QStringLiteral("END"));
    endmenu->setObjectName(QStringLiteral("endmenu"));
    connect(endmenu, &QAction::triggered, this, [this] { endmenu_Click(); });

    QAction* switchmenu = bar->addAction(design.switchMenuCaption);
    switchmenu->setObjectName(design.switchMenuName);
    connect(switchmenu, &QAction::triggered, this, std::move(switchMenuClick));

    QMenu* helpmenu = bar->addMenu(QStringLiteral("ヘルプ"));
    helpmenu->setObjectName(QStringLiteral("helpmenu"));
    helpmenu->setFont(designFont(9));
    QAction* indexmenu = helpmenu->addAction(QStringLiteral("目次"));
    indexmenu->setObjectName(QStringLiteral("indexmenu"));
    connect(indexmenu, &QAction::triggered, this, [this] { indexmenu_Click(); });
    QAction* vermenu = helpmenu->addAction(QStringLiteral("バージョン情報"));
    vermenu->setObjectName(QStringLiteral("vermenu"));
    connect(vermenu, &QAction::triggered, this, [this] { vermenu_Click(); });
}

void ToolWindow::tapAlt() {
    // Only Qt's own tap puts the menu bar in its keyboard mode, where Right
    // and Left go from menu to menu and Escape gives the focus back; opening
    // a menu from here would leave the bar without the focus.
    QWidget* focused = focusWidget() ? focusWidget() : this;
    if (focused == menuBar()) {
        return;
    }
    const auto send = [focused] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(focused, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &release);
    };
    if (heldAltCopies_) {
        heldAltCopies_->own(send);
    } else {
        send();
    }
}

void ToolWindow::endmenu_Click() {
    emit endRequested();
}

void ToolWindow::indexmenu_Click() {
    // As if the user had pressed F1 in this window; posted, so the menu has
    // closed before the help opens.
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(this,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

void ToolWindow::vermenu_Click() {
    emit versionRequested(versionName_);
}

void ToolWindow::Form_Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    emit unloaded();
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void ToolWindow::setVisible(bool visible) {
    if (!visible && isVisible()) {
        composition_->beforeHide();
    }
    QMainWindow::setVisible(visible);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested();
        event->accept();
        return;
    }
    // F10, the desktop's key for the menu bar, does what a tap of Alt does.
    // A key the window gets, as F1, not a shortcut: a screen reader hears
    // only keys that reach a widget.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        tapAlt();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace moq

namespace moq {

void ToolWindow::resizeEvent(QResizeEvent* event) {
    // Made larger than designed, the window keeps its menu bar and client
    // area at their size in the middle; margins, so the layout itself puts
    // them there and nothing moves them back.
    QMainWindow::resizeEvent(event);
    const QSize extra = (size() - designed_).expandedTo(QSize(0, 0));
    const QMargins margins(extra.width() / 2, extra.height() / 2, extra.width() - extra.width() / 2,
                           extra.height() - extra.height() / 2);
    if (contentsMargins() != margins) {
        setContentsMargins(margins);
    }
}

void ToolWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!contentsMargins().isNull()) {
        QPainter(this).fillRect(rect(), Qt::black);
    }
}

} // namespace moq
