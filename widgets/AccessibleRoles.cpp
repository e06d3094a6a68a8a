// SPDX-License-Identifier: MIT
#include "widgets/AccessibleRoles.h"

#include "widgets/CaptionFrame.h"
#include "widgets/DayCell.h"
#include "widgets/DescribedButton.h"
#include "widgets/LineEditAccessible.h"
#include "widgets/Notification.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace moq {
namespace {

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

class GroupAccessible : public QAccessibleWidget {
public:
    explicit GroupAccessible(CaptionFrame* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<CaptionFrame*>(widget())->captionLabel()->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// Only the cells that hold a day are items: an empty cell is no day.
class DayListAccessible : public QAccessibleWidget {
public:
    explicit DayListAccessible(DayList* list) : QAccessibleWidget(list, QAccessible::List) {}

    int childCount() const override { return static_cast<int>(days().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<DayCell*> cells = days();
        if (index < 0 || index >= cells.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(cells.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        return static_cast<int>(days().indexOf(qobject_cast<DayCell*>(child->object())));
    }

private:
    QList<DayCell*> days() const {
        QList<DayCell*> result;
        for (DayCell* cell : widget()->findChildren<DayCell*>(Qt::FindDirectChildrenOnly)) {
            if (!cell->text().isEmpty()) {
                result.append(cell);
            }
        }
        return result;
    }
};

class DayCellAccessible : public QAccessibleWidget {
public:
    explicit DayCellAccessible(DayCell* cell) : QAccessibleWidget(cell, QAccessible::ListItem) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<DayCell*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Any day can take the focus by the arrow keys, not only the tab stop.
        s.focusable = holdsADay();
        return s;
    }

    // Qt offers the focus only where the focus policy lets Tab go: here
    // only on the grid's tab stop. A screen reader may put it on any day,
    // as the arrow keys do.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (holdsADay() && widget()->isEnabled() && !names.contains(setFocusAction())) {
            names.prepend(setFocusAction());
        }
        return names;
    }

    void doAction(const QString& name) override {
        if (name == setFocusAction()) {
            if (holdsADay() && widget()->isEnabled()) {
                widget()->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    bool holdsADay() const { return !static_cast<DayCell*>(widget())->text().isEmpty(); }
};

// What a notification says: each of its children, named by its text.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* said)
        : QAccessibleWidget(said, QAccessible::Notification) {}
};

class DescribedButtonAccessible : public QAccessibleWidget {
public:
    explicit DescribedButtonAccessible(DescribedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const auto* button = static_cast<DescribedButton*>(widget());
        if (t == QAccessible::Name && button->accessibleName().isEmpty()) {
            return withoutMnemonic(button->text());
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

QAccessibleInterface* ourRoles(const QString& /*className*/, QObject* object) {
    if (auto* frame = qobject_cast<CaptionFrame*>(object)) {
        return new GroupAccessible(frame);
    }
    if (auto* list = qobject_cast<DayList*>(object)) {
        return new DayListAccessible(list);
    }
    if (auto* cell = qobject_cast<DayCell*>(object)) {
        return new DayCellAccessible(cell);
    }
    if (auto* said = qobject_cast<QWidget*>(object);
        said && qobject_cast<Notification*>(said->parentWidget())) {
        return new NotificationAccessible(said);
    }
    if (auto* button = qobject_cast<DescribedButton*>(object)) {
        return new DescribedButtonAccessible(button);
    }
    // A spin box reads its own line edit, as Qt has it.
    if (auto* edit = qobject_cast<QLineEdit*>(object);
        edit && edit->objectName() != QLatin1String("qt_spinbox_lineedit")) {
        return new LineEditAccessible(edit);
    }
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    QAccessible::removeFactory(ourRoles); // installed once, however often asked
    QAccessible::installFactory(ourRoles);
}

} // namespace moq
