// SPDX-License-Identifier: MIT
#include "calendar/window/DescribedButton.h"

#include "widgets/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace moq {
namespace {

// A push button named by what it would do at the moment it is read.
class DescribedButtonAccessible : public QAccessibleWidget {
public:
    explicit DescribedButtonAccessible(DescribedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const auto* button = static_cast<DescribedButton*>(widget());
        if (t == QAccessible::Name && button->accessibleName().isEmpty()) {
            return button->spokenName();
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

} // namespace

DescribedButton::DescribedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    installAccessibleFor<DescribedButton, DescribedButtonAccessible>();
}

QString DescribedButton::spokenName() const {
    if (namer_) {
        if (QString name = namer_(); !name.isEmpty()) {
            return name;
        }
    }
    return text().remove(QLatin1Char('&'));
}

} // namespace moq
