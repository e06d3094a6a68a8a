// SPDX-License-Identifier: MIT
// The application as the program sets it up: Qt's own texts in Japanese,
// the design font, and hiding the last window ends nothing.
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(QtTexts, TextBoxContextMenuIsInJapanese) {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text();
    }
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("コピー")))
        << texts.join(QLatin1Char('|')).toStdString();
}

// The tests' main made its application with the program's own setup.
TEST(ApplicationSetup, KeepsRunningWhenTheLastWindowHidesAndWritesInTheDesignFont) {
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    const QFontInfo info(QApplication::font());
    EXPECT_TRUE(info.family() == QStringLiteral("Monapo") ||
                info.family() == QStringLiteral("IPAPGothic"))
        << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 12); // 9 points at 96 dots per inch
}

} // namespace
