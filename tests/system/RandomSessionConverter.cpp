// SPDX-License-Identifier: MIT
// The random session's user on the converter window: list clicks and keys,
// clicks and typing in the year boxes, the check box and both commands.
#include "RandomSession.h"

#include "support/Events.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string_view>

namespace moq::test {
namespace {

// What the user types: digits, letters and spaces key by key; kanji and
// full-width digits through the input method.
constexpr std::u16string_view kTypable = u"0123456789 abcXYZ-/平成昭和元年一〇１２";

} // namespace

bool RandomSession::clickList(bool western) {
    QListWidget& list = western ? *converter_->list1() : *converter_->list2();
    // The upper bound is the last row, so the list must not be empty. In list2 the blank row 32
    // can be drawn like any other.
    const int row = pick(0, list.count() - 1);
    note(list.objectName().toStdString() + " row " + std::to_string(row));
    clickListRow(list, row);
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.size() != 1 || list.row(selected.first()) != row) {
        return fail("the click selects no row " + std::to_string(row));
    }
    // Told only after the selection is confirmed, and also when the row was already selected.
    converterExpected_.listClicked(western, row);
    return true;
}

void RandomSession::pressListKey(bool western) {
    QListWidget& list = western ? *converter_->list1() : *converter_->list2();
    constexpr Qt::Key kKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                 Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const Qt::Key key = kKeys[pick(0, 5)];
    note(list.objectName().toStdString() + " key " + std::to_string(key));
    QTest::keyClick(&list, key);
    // A key that moves the selection chooses the row it moves to.
    const QList<QListWidgetItem*> selected = list.selectedItems();
    // -1 stands for no selection. A key that leaves the selection in place, such as Up on row 0,
    // chooses nothing and is not passed to the reference.
    const int row = selected.isEmpty() ? -1 : list.row(selected.first());
    if (row != -1 && row != converterExpected_.selectedRow(western)) {
        converterExpected_.listClicked(western, row);
    }
}

void RandomSession::clickBox(bool western) {
    QLineEdit& box = western ? *converter_->text2() : *converter_->text3();
    // One pixel is kept clear on each side: a width of 80 gives x from 1 to 78.
    const QPoint at(pick(1, box.width() - 2), pick(1, box.height() - 2));
    note("click in " + box.objectName().toStdString());
    QTest::mouseClick(&box, Qt::LeftButton, {}, at);
    converterExpected_.boxClicked(western);
}

bool RandomSession::typeIntoBox(bool western) {
    QLineEdit& box = western ? *converter_->text2() : *converter_->text3();
    // clickBox() also tells the reference of the click, so it must come before the typing is
    // reported.
    if (box.window()->focusWidget() != &box) {
        clickBox(western); // the user clicks into the box first
    }
    QString text;
    for (int n = pick(1, 5); n > 0; --n) {
        // Each character of kTypable is one UTF-16 unit, so one QChar holds it whole.
        text += QChar(
            kTypable.at(static_cast<std::size_t>(pick(0, static_cast<int>(kTypable.size()) - 1))));
    }
    QString expected;
    // Text longer than 20 characters is always replaced, so typing at the end yields at most 20 +
    // 5 = 25.
    const int mode = box.text().size() > 20 ? 1 : pick(0, 2);
    if (mode == 0) {
        note("type \"" + text.toStdString() + "\" after " + box.objectName().toStdString());
        // A click may have left the cursor anywhere; End makes the new text come last.
        QTest::keyClick(&box, Qt::Key_End);
        expected = box.text() + text;
        enterText(box, text);
    } else if (mode == 1) {
        note("type \"" + text.toStdString() + "\" over " + box.objectName().toStdString());
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        expected = text;
        enterText(box, text);
    } else {
        const int erase = pick(1, 4);
        note("erase " + std::to_string(erase) + " in " + box.objectName().toStdString());
        QTest::keyClick(&box, Qt::Key_End);
        // Erasing stops at empty: "12" with 4 backspaces leaves "".
        expected = box.text().left(std::max<qsizetype>(0, box.text().size() - erase));
        for (int k = 0; k < erase; ++k) {
            QTest::keyClick(&box, Qt::Key_Backspace);
        }
    }
    if (box.text() != expected) {
        return fail(box.objectName().toStdString() + " shows \"" + box.text().toStdString() +
                    "\" after typing, expected \"" + expected.toStdString() + "\"");
    }
    // Reported even when the text stays as it was, as after erasing in an empty box.
    converterExpected_.typed(western, expected);
    return true;
}

bool RandomSession::clickCheck() {
    QCheckBox& check = *converter_->check1();
    const bool before = check.isChecked();
    note("履歴表示");
    clickCheckBox(check);
    // The reference only flips its flag, so a click that did nothing would leave the two opposite
    // from then on.
    if (check.isChecked() == before) {
        return fail("the click leaves the check box as it was");
    }
    converterExpected_.checkClicked();
    return true;
}

// No result is tested here: check(), which step() runs next, compares the converter with the
// reference.
void RandomSession::clickCommand(bool western) {
    QPushButton& command = western ? *converter_->command1() : *converter_->command2();
    note(command.text().toStdString());
    QTest::mouseClick(&command, Qt::LeftButton);
    converterExpected_.commandClicked(western);
}

} // namespace moq::test
