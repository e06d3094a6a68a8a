// SPDX-License-Identifier: MIT
#include "shell/VersionBox.h"

#include "widgets/CrLfAsLineFeeds.h"

#include <QAccessibleWidget>

namespace moq {
namespace {

class VersionBoxAccessible : public QAccessibleWidget {
public:
    explicit VersionBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Dialog) {}
};

QAccessibleInterface* versionBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("moq::VersionBox") && object && object->isWidgetType()) {
        return new VersionBoxAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

VersionBox::VersionBox(QWidget* parent) : QMessageBox(parent) {
    setObjectName(QStringLiteral("versionBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setIcon(QMessageBox::NoIcon);
    setTextFormat(Qt::PlainText);
    setStandardButtons(QMessageBox::Ok);
}

void VersionBox::installAccessibleRole() {
    QAccessible::installFactory(versionBoxAccessible);
}

void VersionBox::showText(const QString& text) {
    setText(crLfAsLineFeeds(text));
    QMessageBox::exec();
}

} // namespace moq
