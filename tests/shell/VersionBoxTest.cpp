// SPDX-License-Identifier: MIT
// The modal version box of each window.
#include "ShellFixture.h"
#include "support/Events.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace moq::test {
namespace {

struct SeenBox {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    int buttons = 0;
    QString buttonText;
    bool modal = false;
};

// Opens the version box from the window's menu and reads it while it waits.
SeenBox openVersionBox(QMainWindow& window) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.buttonText = box->buttons().value(0)->text();
        seen.modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    triggerMenu(window, "vermenu");
    return seen;
}

using VersionBox = ShellFixture;

TEST_F(VersionBox, EachWindowShowsItsOwnFiveLinesUnderOneOkButton) {
    Form1& calendar = startCalendar();
    Form2& converter = openConverter();
    const std::pair<QMainWindow*, QString> windows[] = {{&calendar, "MOQ-ポムリ-"},
                                                        {&converter, "MOQ-ザビロ-"}};
    for (const auto& [window, name] : windows) {
        SCOPED_TRACE(name.toStdString());
        const SeenBox seen = openVersionBox(*window);
        ASSERT_TRUE(seen.found);
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.title, QStringLiteral("バージョン情報"));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_EQ(seen.buttonText, QStringLiteral("OK"));
        const QStringList lines = seen.text.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], name + QStringLiteral("　　Version 1.30"));
        // The package and the AppStream entry carry the same number.
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" " MOQ_PROJECT_VERSION)));
        EXPECT_TRUE(lines[1].isEmpty());
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("制作者　")));
        EXPECT_GT(lines[2].size(), 4);
        EXPECT_TRUE(lines[3].isEmpty());
        EXPECT_TRUE(lines[4].startsWith(QStringLiteral("HomePage  ")));
        EXPECT_GT(lines[4].size(), 10);
        EXPECT_FALSE(seen.text.contains(QLatin1Char('\r')));
    }
    EXPECT_EQ(ended.count(), 0);
}

} // namespace
} // namespace moq::test
