// SPDX-License-Identifier: MIT
#pragma once

#include <QTextEdit>

namespace moq {

// The help's text: read-only, with a caret the arrow keys move line by
// line. A text edit rather than a browser, which a screen reader takes for
// one label and reads whole. It follows its own links (anchors within the
// page): Tab and Shift+Tab select the next and the previous link, which a
// screen reader says as the text selected; Enter or a click follows it.
class HelpText : public QTextEdit {
    Q_OBJECT

public:
    explicit HelpText(QWidget* parent);

    // Shows the HTML page at its top.
    void showPage(const QString& html);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool selectLink(bool next);
    void follow(const QString& href);
};

} // namespace moq
