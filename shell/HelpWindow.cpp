// SPDX-License-Identifier: MIT
#include "shell/HelpWindow.h"

#include "widgets/Fonts.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace moq {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("MOQ ヘルプ"));
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setFont(designFont(10.5));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(520, 560);
}

void HelpWindow::openContents(const QString& path) {
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        browser_->setHtml(QString::fromUtf8(file.readAll()));
    } else {
        browser_->setPlainText(
            QStringLiteral("ヘルプファイル MOQ.hlp が見つかりません。\n\n"
                           "MOQ.hlp をプログラムと同じフォルダ、またはインストール先の "
                           "share/moq フォルダに置いてください。"));
    }
    browser_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}

} // namespace moq
