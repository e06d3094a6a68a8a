// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>

class QTextBrowser;

namespace moq {

// The modal version box of a window: the title バージョン情報, the window's
// version text, one OK button and no icon. Each window keeps one and shows it
// again: under the fixed palette every new widget gets a palette of its own,
// and the style would cache the pixmaps of each new box's OK button anew.
// A screen reader hears it as a dialog, not as the warning a message box is.
class VersionBox : public QMessageBox {
    Q_OBJECT

public:
    explicit VersionBox(QWidget* parent);

    // Before the first box is made, so that no box is ever read as a warning.
    static void installAccessibleRole();

    // Shows the text, its CR LF lines as lines that Tab and the arrow keys
    // read one by one, until OK is pressed.
    void showText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser* lines_;
};

} // namespace moq
