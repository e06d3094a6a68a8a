// SPDX-License-Identifier: MIT
// What both tool windows share, on a window of its own: the menu bar, F1, F10,
// closing, and what it asks of the program by signal.
#include "widgets/ToolWindow.h"
#include "support/Events.h"
#include "support/HeldKeys.h"
#include "support/Rows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace moq::test {
namespace {

using moq::test::PrintTo;

// A tool window with a command entry of its own, "切替", counting its clicks.
class SomeToolWindow : public ToolWindow {
public:
    SomeToolWindow()
        : ToolWindow({QStringLiteral("窓の名前"), QStringLiteral("版の名前"),
                      QRect(1500, 1500, 3000, 2250), QColor(12, 34, 56),
                      QStringLiteral("switchmenu"), QStringLiteral("切替")},
                     [this] { ++switches; }) {
        button = new QPushButton(QStringLiteral("押す"), clientArea());
    }

    int switches = 0;
    QPushButton* button;
};

class ToolWindowFixture : public ::testing::Test {
protected:
    std::unique_ptr<SomeToolWindow> window = std::make_unique<SomeToolWindow>();
};

using ToolWindowLook = ToolWindowFixture;

TEST_F(ToolWindowLook, CaptionAndAClientAreaOfTheDesignedSizeAndColourUnderTheMenuBar) {
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("窓の名前"));
    QWidget* client = window->clientArea();
    EXPECT_EQ(client->size(), QSize(200, 150)); // 3000 x 2250 twips
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(12, 34, 56));
    EXPECT_TRUE(client->autoFillBackground());
    EXPECT_EQ(client->mapTo(window.get(), QPoint(0, 0)).y(), window->menuBar()->height());
    EXPECT_EQ(window->size(), QSize(200, 150 + window->menuBar()->height()));
}

// Fullscreen, or a tile of a tiling layout: the window system makes the
// window larger than its fixed size, as the window manager reports it.
TEST_F(ToolWindowLook, MadeLargerItShowsItsMenuBarAndClientAreaAtTheirSizeInTheMiddle) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QSize designed = window->size();
    const QRect larger(window->geometry().topLeft(), designed + QSize(401, 300));
    window->windowHandle()->setGeometry(larger);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == larger.size(); }));
    QCoreApplication::processEvents();

    const QPoint corner(200, 150); // half the growth, rounded down
    QMenuBar* bar = window->menuBar();
    EXPECT_EQ(bar->geometry(), QRect(corner, QSize(200, designed.height() - 150)));
    EXPECT_EQ(window->clientArea()->geometry(),
              QRect(corner + QPoint(0, bar->height()), QSize(200, 150)));
    // Around them the window is dark, not its own grey.
    const QImage shown = window->grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(shown.width() - 5, shown.height() - 5), QColor(Qt::black));

    // Back to its size, as designed.
    window->windowHandle()->setGeometry(QRect(larger.topLeft(), designed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == designed; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->geometry(), QRect(QPoint(0, 0), QSize(200, designed.height() - 150)));
    EXPECT_EQ(window->clientArea()->geometry(), QRect(0, bar->height(), 200, 150));
}

struct Entry {
    QString name;
    QString caption;
    QStringList dropDown; // objectName=caption pairs, empty for a command
};

TEST_F(ToolWindowLook, MenuBarHasFileTheWindowsCommandAndHelpWithoutAccessKeysOrShortcuts) {
    const std::vector<Entry> expected = {
        {"filemenu", "ファイル", {"endmenu=END"}},
        {"switchmenu", "切替", {}},
        {"helpmenu", "ヘルプ", {"indexmenu=目次", "vermenu=バージョン情報"}},
    };
    const QList<QAction*> top = window->menuBar()->actions();
    ASSERT_EQ(top.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QAction* action = top[static_cast<qsizetype>(i)];
        SCOPED_TRACE(expected[i].caption.toStdString());
        EXPECT_EQ(action->text(), expected[i].caption);
        EXPECT_TRUE(action->shortcut().isEmpty());
        QStringList items;
        if (QMenu* menu = action->menu()) {
            EXPECT_EQ(menu->objectName(), expected[i].name);
            for (QAction* item : menu->actions()) {
                items << item->objectName() + QLatin1Char('=') + item->text();
                EXPECT_TRUE(item->shortcut().isEmpty());
                EXPECT_FALSE(item->text().contains(QLatin1Char('&')));
            }
        } else {
            EXPECT_EQ(action->objectName(), expected[i].name);
        }
        EXPECT_EQ(items, expected[i].dropDown);
        EXPECT_FALSE(action->text().contains(QLatin1Char('&')));
    }
}

// What the window asks of the program, read from its signals, with nothing
// connected.
struct RequestCase {
    const char* name;
    void (*act)(SomeToolWindow& window);
    int switches, end, help, version, unloaded;
};

// clang-format off
const RequestCase kRequests[] = {
    // name              act                                                          switch end help ver unload
    {"SwitchCommand",    [](SomeToolWindow& w) { clickMenuCommand(w, "switchmenu"); },    1,  0,  0,   0,  0},
    {"EndMenu",          [](SomeToolWindow& w) { triggerMenu(w, "endmenu"); },            0,  1,  0,   0,  0},
    {"F1",               [](SomeToolWindow& w) { QTest::keyClick(w.button, Qt::Key_F1); }, 0,  0,  1,   0,  0},
    {"ShiftF1IsNotHelp", [](SomeToolWindow& w) { QTest::keyClick(w.button, Qt::Key_F1,
                                                                  Qt::ShiftModifier); },  0,  0,  0,   0,  0},
    {"IndexMenuSendsF1", [](SomeToolWindow& w) { triggerMenu(w, "indexmenu");
                                                 QCoreApplication::processEvents(); },    0,  0,  1,   0,  0},
    {"VersionMenu",      [](SomeToolWindow& w) { triggerMenu(w, "vermenu"); },            0,  0,  0,   1,  0},
    {"CloseTwice",       [](SomeToolWindow& w) { w.close(); w.close(); },                 0,  0,  0,   0,  1},
    {"CloseThenUnload",  [](SomeToolWindow& w) { w.close(); w.Form_Unload(); },           0,  0,  0,   0,  1},
};
// clang-format on

class ToolWindowRequests : public ToolWindowFixture,
                           public ::testing::WithParamInterface<RequestCase> {};

TEST_P(ToolWindowRequests, AsksForWhatOnlyTheProgramDoes) {
    const RequestCase& c = GetParam();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy end(window.get(), &ToolWindow::endRequested);
    QSignalSpy help(window.get(), &ToolWindow::helpRequested);
    QSignalSpy version(window.get(), &ToolWindow::versionRequested);
    QSignalSpy unloaded(window.get(), &ToolWindow::unloaded);

    c.act(*window);

    EXPECT_EQ(window->switches, c.switches);
    EXPECT_EQ(end.count(), c.end);
    EXPECT_EQ(help.count(), c.help);
    ASSERT_EQ(version.count(), c.version);
    if (c.version != 0) {
        EXPECT_EQ(version.at(0).at(0).toString(), QStringLiteral("版の名前"));
    }
    EXPECT_EQ(unloaded.count(), c.unloaded);
}

INSTANTIATE_TEST_SUITE_P(Commands, ToolWindowRequests, ::testing::ValuesIn(kRequests), rowName);

// F10, the desktop's key for the menu bar, gives it as a tap of Alt does:
// the first menu highlighted in the bar, which has the focus, Right and Left
// going from menu to menu, Return choosing a command, and the focus back
// where it was after it or Escape, ready for the next time.
struct MenuBarKeyCase {
    const char* name;
    void (*open)(QWidget& focused);
};

// clang-format off
const MenuBarKeyCase kMenuBarKeys[] = {
    {"F10",    [](QWidget& w) { QTest::keyClick(&w, Qt::Key_F10); }},
    {"AltTap", [](QWidget& w) { QTest::keyPress(&w, Qt::Key_Alt, Qt::AltModifier);
                                QTest::keyRelease(&w, Qt::Key_Alt, Qt::NoModifier); }},
};
// clang-format on

// The window shown and active, its button focused, as keys find it.
class ActiveToolWindow : public ToolWindowFixture {
protected:
    void SetUp() override {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->button->setFocus();
    }
};

class MenuBarKeys : public ActiveToolWindow, public ::testing::WithParamInterface<MenuBarKeyCase> {
protected:
    void SetUp() override {
        ActiveToolWindow::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(window->menuBar()->activeAction(), nullptr);
    }

    // Opens the bar from the button; false, and the test failed, unless the
    // bar took the focus with ファイル highlighted and no menu open.
    bool openFromButton() {
        QMenuBar* bar = window->menuBar();
        GetParam().open(*window->button);
        const QMenu* filemenu = window->findChild<QMenu*>(QStringLiteral("filemenu"));
        const QAction* file = filemenu ? filemenu->menuAction() : nullptr;
        EXPECT_NE(file, nullptr);
        EXPECT_TRUE(bar->hasFocus());
        EXPECT_EQ(bar->activeAction(), file);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        return !::testing::Test::HasFailure();
    }
};

TEST_P(MenuBarKeys, RightAndLeftGoFromMenuToMenuAndReturnChoosesTheCommand) {
    ASSERT_TRUE(openFromButton());
    QMenuBar* bar = window->menuBar();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), menuAction(*window, "switchmenu"));
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(),
              window->findChild<QMenu*>(QStringLiteral("helpmenu"))->menuAction());
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(bar->activeAction(), menuAction(*window, "switchmenu"));
    EXPECT_EQ(window->switches, 0);

    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(window->switches, 1);
    EXPECT_TRUE(window->button->hasFocus());
    ASSERT_TRUE(openFromButton());
}

TEST_P(MenuBarKeys, DownOpensTheMenuAndEscapeGivesTheFocusBack) {
    ASSERT_TRUE(openFromButton());
    QMenuBar* bar = window->menuBar();
    QTest::keyClick(bar, Qt::Key_Down);
    QMenu* filemenu = window->findChild<QMenu*>(QStringLiteral("filemenu"));
    ASSERT_NE(filemenu, nullptr);
    EXPECT_TRUE(filemenu->isVisible());
    QTest::keyClick(filemenu, Qt::Key_Escape);
    EXPECT_FALSE(filemenu->isVisible());
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_TRUE(window->button->hasFocus());
    EXPECT_EQ(bar->activeAction(), nullptr);
    ASSERT_TRUE(openFromButton());
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuBarKeys, ::testing::ValuesIn(kMenuBarKeys), rowName);

// A tap of Alt from the window system whose keys are held as Qt's
// accessibility bridge holds them for a screen reader, the copies sent
// before or after the real release (on a busy machine, after), gives the
// bar once; the next Right, held too, goes to the next menu.
struct HeldTapCase {
    const char* name;
    bool late;
};

const HeldTapCase kHeldTaps[] = {{"CopiesBeforeTheRelease", false}, {"CopiesAfterIt", true}};

class HeldAltTap : public ActiveToolWindow, public ::testing::WithParamInterface<HeldTapCase> {};

TEST_P(HeldAltTap, GivesTheBarOnceAndRightGoesToTheNextMenu) {
    QWindow* system = window->windowHandle();
    HeldKeys held;
    // QTest presses Alt as a modifier first, and then as the key.
    QTest::keyPress(system, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_EQ(held.held(), 2U) << "the press went by the hold";
    if (!GetParam().late) {
        held.sendCopies();
    }
    QTest::keyRelease(system, Qt::Key_Alt, Qt::NoModifier);
    held.sendCopies();
    QMenuBar* bar = window->menuBar();
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(),
              window->findChild<QMenu*>(QStringLiteral("filemenu"))->menuAction());

    QTest::keyClick(system, Qt::Key_Right);
    held.sendCopies();
    EXPECT_EQ(bar->activeAction(), menuAction(*window, "switchmenu"));
}

INSTANTIATE_TEST_SUITE_P(Orders, HeldAltTap, ::testing::ValuesIn(kHeldTaps), rowName);

// Taps no reader held leave no copy to wait for: F10 gives the bar after
// them as before.
TEST_F(ToolWindowFixture, F10GivesTheBarAfterTapsNoReaderHeld) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->button->setFocus();
    QMenuBar* bar = window->menuBar();
    for (int tap = 0; tap < 2; ++tap) {
        QTest::keyPress(window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(window->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        ASSERT_TRUE(bar->hasFocus()) << "tap " << tap;
        QTest::keyClick(bar, Qt::Key_Escape);
        ASSERT_TRUE(window->button->hasFocus()) << "tap " << tap;
    }
    QTest::keyClick(window->button, Qt::Key_F10);
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(),
              window->findChild<QMenu*>(QStringLiteral("filemenu"))->menuAction());
}

// A text box that is composing when its window hides (where Qt would commit
// the composition twice, it gives up the focus for the hide) is again the
// control the window gives the focus to when it is shown, not the first one.
TEST_F(ToolWindowFixture, ATextBoxComposingWhenTheWindowHidesHasTheFocusWhenItShowsAgain) {
    auto* box = new QLineEdit(window->clientArea());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QInputMethodEvent composing(QStringLiteral("１９７６"), {});
    QCoreApplication::sendEvent(box, &composing);

    window->hide();
    window->show();
    EXPECT_EQ(window->focusWidget(), box);
}

} // namespace
} // namespace moq::test
