// SPDX-License-Identifier: MIT
#include "shell/HelpText.h"

#include "shell/HelpViewportAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace moq {
namespace {

// The link the caret stands in, or -1.
int linkAt(const std::vector<HelpLink>& links, int position) {
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].start <= position && position < links[i].end) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

HelpText::HelpText(QWidget* parent) : QTextEdit(parent) {
    HelpViewportAccessible::install();
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse |
                            Qt::LinksAccessibleByMouse);
    setTabChangesFocus(false);
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        const std::vector<HelpLink> all = links();
        if (focusedLink_ >= 0 && (focusedLink_ >= static_cast<int>(all.size()) ||
                                  textCursor().position() != all[focusedLink_].start)) {
            leaveLink();
        }
    });
}

void HelpText::showPage(const QString& html) {
    leaveLink();
    setHtml(html);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

bool HelpText::focusNextPrevChild(bool next) {
    // Tab never leaves: the text is the window's only control.
    const std::vector<HelpLink> all = links();
    if (all.empty()) {
        return true;
    }
    const int count = static_cast<int>(all.size());
    const int position = textCursor().position();
    int chosen = -1;
    if (focusedLink_ >= 0) {
        chosen = (focusedLink_ + (next ? 1 : count - 1)) % count;
    } else if (next) {
        for (int i = 0; i < count && chosen < 0; ++i) {
            if (all[i].start >= position) {
                chosen = i;
            }
        }
        chosen = chosen < 0 ? 0 : chosen; // round again from the top
    } else {
        for (int i = count - 1; i >= 0 && chosen < 0; --i) {
            if (all[i].end <= position) {
                chosen = i;
            }
        }
        chosen = chosen < 0 ? count - 1 : chosen;
    }
    focusLink(chosen);
    return true;
}

void HelpText::focusLink(int index) {
    const std::vector<HelpLink> all = links();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        return;
    }
    const HelpLink& link = all[index];
    focusedLink_ = index; // first, so that the caret's move keeps it
    QTextCursor caret(document());
    caret.setPosition(link.start);
    setTextCursor(caret);
    // Highlighted as a selection is, without being one: a screen reader
    // would say the text selected, where it says the link.
    ExtraSelection highlight;
    highlight.cursor = QTextCursor(document());
    highlight.cursor.setPosition(link.start);
    highlight.cursor.setPosition(link.end, QTextCursor::KeepAnchor);
    highlight.format.setBackground(palette().brush(QPalette::Highlight));
    highlight.format.setForeground(palette().brush(QPalette::HighlightedText));
    setExtraSelections({highlight});
    ensureCursorVisible();
    QAccessibleInterface* linked = HelpViewportAccessible::linkInterface(this, index);
    if (hasFocus() && linked) {
        QAccessibleEvent focused(linked, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

void HelpText::leaveLink() {
    if (focusedLink_ < 0) {
        return;
    }
    focusedLink_ = -1;
    setExtraSelections({});
    if (hasFocus()) {
        QAccessibleEvent focused(this, QAccessible::Focus); // back from the link
        QAccessible::updateAccessibility(&focused);
    }
}

void HelpText::followLink(int index) {
    const std::vector<HelpLink> all = links();
    if (index >= 0 && index < static_cast<int>(all.size())) {
        follow(all[index].href);
    }
}

void HelpText::follow(const QString& href) {
    if (!href.startsWith(QLatin1Char('#'))) {
        return; // the help has no pages beyond its own
    }
    const QString name = href.mid(1);
    const int position = anchorPosition(*document(), name);
    if (position < 0) {
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(position);
    setTextCursor(cursor);
    leaveLink();
    scrollToAnchor(name);
}

void HelpText::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        const int link =
            focusedLink_ >= 0 ? focusedLink_ : linkAt(links(), textCursor().position());
        if (link >= 0) {
            followLink(link);
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void HelpText::mouseReleaseEvent(QMouseEvent* event) {
    const QString href = anchorAt(event->position().toPoint());
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !href.isEmpty() && !textCursor().hasSelection()) {
        follow(href);
    }
}

} // namespace moq
