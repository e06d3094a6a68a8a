// SPDX-License-Identifier: MIT
#include "shell/HelpViewportAccessible.h"

#include "shell/HelpText.h"

#include <QPointer>
#include <QTextDocument>

#include <vector>

namespace moq {
namespace {

class HelpLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HelpLinkAccessible(HelpText* text, int index) : text_(text), index_(index) {}

    bool isValid() const override {
        return text_ && index_ < static_cast<int>(text_->links().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return text_ ? text_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return text_ ? QAccessible::queryAccessibleInterface(text_->viewport()) : nullptr;
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Link; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        const HelpLink link = text_->links()[index_];
        QTextCursor span(text_->document());
        span.setPosition(link.start);
        span.setPosition(link.end, QTextCursor::KeepAnchor);
        return span.selectedText();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    // Where its characters are drawn, on the screen.
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const HelpLink link = text_->links()[index_];
        QRect drawn;
        for (int position = link.start; position <= link.end; ++position) {
            QTextCursor at(text_->document());
            at.setPosition(position);
            drawn |= text_->cursorRect(at);
        }
        return {text_->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.linked = true;
        state.focused = text_->hasFocus() && text_->focusedLink() == index_;
        const QRect shown(text_->viewport()->mapToGlobal(QPoint(0, 0)), text_->viewport()->size());
        state.offscreen = !shown.intersects(rect());
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }
    void doAction(const QString& actionName) override {
        if (!isValid()) {
            return;
        }
        if (actionName == pressAction()) {
            text_->followLink(index_);
        } else if (actionName == setFocusAction()) {
            text_->setFocus(Qt::OtherFocusReason);
            text_->focusLink(index_);
        }
    }

private:
    QPointer<HelpText> text_;
    int index_;
};

} // namespace

HelpViewportAccessible::HelpViewportAccessible(QWidget* viewport) : QAccessibleWidget(viewport) {}

HelpViewportAccessible::~HelpViewportAccessible() {
    for (const QAccessible::Id id : links_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void HelpViewportAccessible::install() {
    constexpr QAccessible::InterfaceFactory factory = [](const QString& /*className*/,
                                                         QObject* object) -> QAccessibleInterface* {
        auto* widget = qobject_cast<QWidget*>(object);
        auto* text = widget ? qobject_cast<HelpText*>(widget->parentWidget()) : nullptr;
        return text && text->viewport() == widget ? new HelpViewportAccessible(widget) : nullptr;
    };
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
}

QAccessibleInterface* HelpViewportAccessible::linkInterface(HelpText* text, int index) {
    auto* viewport = dynamic_cast<HelpViewportAccessible*>(
        QAccessible::queryAccessibleInterface(text->viewport()));
    return viewport ? viewport->link(index) : nullptr;
}

int HelpViewportAccessible::childCount() const {
    return QAccessibleWidget::childCount() + linkCount();
}

QAccessibleInterface* HelpViewportAccessible::child(int index) const {
    const int own = QAccessibleWidget::childCount();
    return index < own ? QAccessibleWidget::child(index) : link(index - own);
}

int HelpViewportAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < links_.size(); ++i) {
        if (QAccessible::accessibleInterface(links_[i]) == child) {
            return static_cast<int>(i) < linkCount()
                       ? QAccessibleWidget::childCount() + static_cast<int>(i)
                       : -1;
        }
    }
    return QAccessibleWidget::indexOfChild(child);
}

HelpText* HelpViewportAccessible::text() const {
    return qobject_cast<HelpText*>(widget()->parentWidget());
}

int HelpViewportAccessible::linkCount() const {
    return text() ? static_cast<int>(text()->links().size()) : 0;
}

QAccessibleInterface* HelpViewportAccessible::link(int index) const {
    if (index < 0 || index >= linkCount()) {
        return nullptr;
    }
    while (static_cast<int>(links_.size()) <= index) {
        links_.push_back(QAccessible::registerAccessibleInterface(
            new HelpLinkAccessible(text(), static_cast<int>(links_.size()))));
    }
    return QAccessible::accessibleInterface(links_[index]);
}

} // namespace moq
