// SPDX-License-Identifier: MIT
#include "calendar/window/HolidayCaption.h"

#include "widgets/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace moq {
namespace {

class HolidayCaptionAccessible : public QAccessibleWidget {
public:
    explicit HolidayCaptionAccessible(HolidayCaption* caption)
        : QAccessibleWidget(caption, QAccessible::Footer) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<HolidayCaption*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

} // namespace

HolidayCaption::HolidayCaption(const QString& text, const QRect& design, const QFont& font,
                               QWidget* parent)
    : AutoSizeLabel(text, design, Qt::AlignHCenter, font, parent) {
    installAccessibleFor<HolidayCaption, HolidayCaptionAccessible>();
}

} // namespace moq
