// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QTextBrowser;

namespace moq {

// Our own small viewer for MOQ.hlp (HTML): not modal, one at a time.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the file at its contents (its top) and raises the window; an
    // empty path shows that the help file was not found.
    void openContents(const QString& path);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_; // MOQ.hlp, or the note that it was not found
};

} // namespace moq
