// SPDX-License-Identifier: MIT
#include "shell/VersionBox.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/CrLfAsLineFeeds.h"

#include <QAccessibleWidget>

namespace moq {
namespace {

class VersionBoxAccessible : public QAccessibleWidget {
public:
    explicit VersionBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Dialog) {}
};

} // namespace

VersionBox::VersionBox(QWidget* parent) : QMessageBox(parent) {
    setObjectName(QStringLiteral("versionBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setIcon(QMessageBox::NoIcon);
    setTextFormat(Qt::PlainText);
    setStandardButtons(QMessageBox::Ok);
}

void VersionBox::installAccessibleRole() {
    installAccessibleFor<VersionBox, VersionBoxAccessible>();
}

void VersionBox::showText(const QString& text) {
    setText(crLfAsLineFeeds(text));
    QMessageBox::exec();
}

} // namespace moq
