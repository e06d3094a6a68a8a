// SPDX-License-Identifier: MIT
#include "shell/HelpText.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace moq {
namespace {

// A link of the page: its text's span and where it leads.
struct Link {
    int start = -1;
    int end = -1;
    QString href;
};

std::vector<Link> linksOf(const QTextDocument& document) {
    std::vector<Link> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty()) {
                continue;
            }
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (!links.empty() && links.back().end == start &&
                links.back().href == format.anchorHref()) {
                links.back().end = end; // one link in several formats
            } else {
                links.push_back({start, end, format.anchorHref()});
            }
        }
    }
    return links;
}

// The position of the anchor named `name`, or -1.
int anchorPosition(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                return it.fragment().position();
            }
        }
    }
    return -1;
}

} // namespace

HelpText::HelpText(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse |
                            Qt::LinksAccessibleByMouse);
    setTabChangesFocus(false);
}

void HelpText::showPage(const QString& html) {
    setHtml(html);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

bool HelpText::focusNextPrevChild(bool next) {
    // Tab never leaves: the text is the window's only control.
    selectLink(next);
    return true;
}

bool HelpText::selectLink(bool next) {
    const std::vector<Link> links = linksOf(*document());
    if (links.empty()) {
        return false;
    }
    const QTextCursor cursor = textCursor();
    const Link* chosen = nullptr;
    if (next) {
        for (const Link& link : links) {
            if (link.start >= cursor.selectionEnd() ||
                (!cursor.hasSelection() && link.start >= cursor.position())) {
                chosen = &link;
                break;
            }
        }
        if (!chosen) {
            chosen = &links.front(); // round again from the top
        }
    } else {
        for (auto it = links.rbegin(); it != links.rend(); ++it) {
            if (it->end <= cursor.selectionStart()) {
                chosen = &*it;
                break;
            }
        }
        if (!chosen) {
            chosen = &links.back();
        }
    }
    QTextCursor selection(document());
    selection.setPosition(chosen->start);
    selection.setPosition(chosen->end, QTextCursor::KeepAnchor);
    setTextCursor(selection);
    ensureCursorVisible(); // a screen reader says the text newly selected
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 says a selection only where it knows the keys that make one:
    // the link is announced as well, where Qt can.
    QAccessibleAnnouncementEvent said(this, selection.selectedText());
    QAccessible::updateAccessibility(&said);
#endif
    return true;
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
    scrollToAnchor(name);
}

void HelpText::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && textCursor().hasSelection()) {
        QTextCursor inside = textCursor();
        inside.setPosition(inside.selectionStart() + 1);
        const QTextCharFormat format = inside.charFormat();
        if (format.isAnchor()) {
            follow(format.anchorHref());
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
