// SPDX-License-Identifier: MIT
#include "widgets/PaletteColours.h"

#include <QWidget>

namespace moq {

void setPaletteColours(QWidget& widget,
                       std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette palette = widget.palette();
    for (const auto& [role, colour] : colours) {
        palette.setColor(role, colour);
    }
    widget.setPalette(palette);
}

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    setPaletteColours(widget, {{role, colour}});
}

} // namespace moq
