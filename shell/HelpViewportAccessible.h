// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

namespace moq {

class HelpText;

// The help text's viewport, where its page is drawn, as a screen reader
// reads it: its own children, then the page's links, each an object of its
// own: a link by role, named by its text, where it is drawn, focused while
// HelpText has it, and pressed to follow it. Qt's bridge to the screen
// reader gives a text no links of its own.
class HelpViewportAccessible : public QAccessibleWidget {
public:
    explicit HelpViewportAccessible(QWidget* viewport);
    ~HelpViewportAccessible() override;
    HelpViewportAccessible(const HelpViewportAccessible&) = delete;
    HelpViewportAccessible& operator=(const HelpViewportAccessible&) = delete;

    // Gives every HelpText's viewport this interface. Install before the
    // viewport is first asked for its own.
    static void install();
    // The accessible object of the text's link `index`, or null.
    static QAccessibleInterface* linkInterface(HelpText* text, int index);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    HelpText* text() const;
    int linkCount() const;
    QAccessibleInterface* link(int index) const;

    // Made when first asked for and kept, by Qt's registry, while this is.
    mutable std::vector<QAccessible::Id> links_;
};

} // namespace moq
