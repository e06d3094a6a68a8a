// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>

namespace moq {

class HeldAltCopies;
class HideCommitsComposition;

// What both tool windows share: a fixed-size client area below the menu bar,
// the menu commands END, 目次 and バージョン情報, F1 for help, F10 for the
// menu bar, and closing;
// it opens wholly on the screen and is shown again where it stood
// (KeepOnScreen). Made larger than that by the desktop (fullscreen, a tiling
// layout), it shows its menu bar and client area at their size, centred.
// What these need from the program, the window asks for by signal.
class ToolWindow : public QMainWindow {
    Q_OBJECT

public:
    struct Design {
        QString caption;     // window title
        QString versionName; // first word of the version box
        QRect clientTwips;   // client area on the screen, in twips
        QColor background;
        QString switchMenuName;    // objectName of the command entry
        QString switchMenuCaption; // its caption
    };

    QWidget* clientArea() const { return client_; }

    // The unload step, once: by closing this window, or when the other one closes.
    void Form_Unload();

    // A hide first commits what is being typed in the window, once.
    void setVisible(bool visible) override;

signals:
    void endRequested();  // END, and the calendar's 終了
    void helpRequested(); // F1, and 目次 through it
    void versionRequested(const QString& windowName);
    void unloaded();

protected:
    ToolWindow(const Design& design, std::function<void()> switchMenuClick);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenuBar(const Design& design, std::function<void()> switchMenuClick);
    void tapAlt();
    void endmenu_Click();
    void indexmenu_Click();
    void vermenu_Click();

    QWidget* client_;                        // the fixed-size client area below the menu bar
    QSize designed_;                         // the menu bar over the client area
    HideCommitsComposition* composition_;    // what is being typed, when the window hides
    HeldAltCopies* heldAltCopies_ = nullptr; // where Qt's menu bar takes them as a tap
    QString versionName_;                    // the first word of this window's version box
    bool unloaded_ = false;                  // the unload step has run
};

} // namespace moq
