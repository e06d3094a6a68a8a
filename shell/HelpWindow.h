// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

namespace moq {

class HelpText;

// Our own small viewer for MOQ.hlp (HTML): not modal, one at a time. Escape
// closes it like a dialog and hands the focus back to where it was.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the file at its contents (its top) and raises the window; an
    // empty path shows that the help file was not found.
    void openContents(const QString& path);

    HelpText* browser() const { return browser_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpText* browser_;        // MOQ.hlp, or the note that it was not found
    QPointer<QWidget> opener_; // had the focus when the help was opened
};

} // namespace moq
