// SPDX-License-Identifier: MIT
#pragma once

#include "shell/HelpLinks.h"

#include <QTextEdit>

#include <vector>

namespace moq {

// The help's text: read-only, with a caret the arrow keys move line by
// line. A text edit rather than a browser, which a screen reader takes for
// one label and reads whole. It follows its own links (anchors within the
// page): Tab and Shift+Tab go to the next and the previous link, which then
// has the caret at its start, is highlighted and has the screen reader's
// focus as a link of its own (HelpViewportAccessible); Enter, the link's press action
// or a click follows it, and the focus, back on the text, has the caret on
// the section's first line, which the reader then says.
class HelpText : public QTextEdit {
    Q_OBJECT

public:
    explicit HelpText(QWidget* parent);

    // Shows the HTML page at its top.
    void showPage(const QString& html);

    std::vector<HelpLink> links() const { return linksOf(*document()); }
    // The link Tab went to, while the caret stays at its start; or -1.
    int focusedLink() const { return focusedLink_; }
    void focusLink(int index);
    void followLink(int index);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void leaveLink();
    void follow(const QString& href);

    int focusedLink_ = -1;
};

} // namespace moq
