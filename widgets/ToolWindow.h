// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>

namespace moq {

class Shell;

// What both tool windows share: a fixed-size client area below the menu bar,
// the menu commands END, 目次 and バージョン情報, F1 for help, and closing.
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

    void endmenu_Click();
    void indexmenu_Click();
    void vermenu_Click();
    void Form_Unload();

signals:
    void unloaded();

protected:
    ToolWindow(Shell& shell, const Design& design, std::function<void()> switchMenuClick);

    Shell& shell() const { return shell_; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenuBar(const Design& design, std::function<void()> switchMenuClick);

    Shell& shell_;
    QWidget* client_;
    QString versionName_;
    bool unloaded_ = false;
};

} // namespace moq
