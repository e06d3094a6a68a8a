// SPDX-License-Identifier: MIT
#include "calendar/window/DescribedButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace moq {
namespace {

// A push button named by its text, less the mnemonic, and described by what
// it would do at the moment it is read.
class DescribedButtonAccessible : public QAccessibleWidget {
public:
    explicit DescribedButtonAccessible(DescribedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const auto* button = static_cast<DescribedButton*>(widget());
        if (t == QAccessible::Name && button->accessibleName().isEmpty()) {
            return button->text().remove(QLatin1Char('&'));
        }
        if (t == QAccessible::Description) {
            return button->description();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction()) {
            if (widget()->isEnabled()) {
                static_cast<DescribedButton*>(widget())->animateClick();
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* describedButtonRole(const QString& /*className*/, QObject* object) {
    auto* button = qobject_cast<DescribedButton*>(object);
    return button ? new DescribedButtonAccessible(button) : nullptr;
}

} // namespace

DescribedButton::DescribedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    QAccessible::removeFactory(describedButtonRole); // installed once, however many buttons
    QAccessible::installFactory(describedButtonRole);
}

} // namespace moq
