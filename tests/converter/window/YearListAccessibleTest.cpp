// SPDX-License-Identifier: MIT
// A year list as a screen reader reads it: all its items, each with its
// state and place, labelled by its heading, and chosen by a reader's toggle.
#include "ConverterFixture.h"

#include <QAccessible>
#include <QLabel>

namespace moq::test {
namespace {

using YearListRead = ConverterFixture;

QAccessibleInterface* read(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// What the list shows of a row: its rectangle on the screen.
QRect shownOnScreen(const QListWidget& list, int row) {
    const QRect shown = list.visualItemRect(list.item(row));
    return {list.viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

TEST_F(YearListRead, EveryItemIsAChildInItsPlaceWithWhatTheListShowsOfIt) {
    for (QListWidget* list : {list1(), list2()}) {
        SCOPED_TRACE(list->objectName().toStdString());
        QAccessibleInterface* iface = read(list);
        ASSERT_EQ(iface->role(), QAccessible::List);
        ASSERT_EQ(iface->childCount(), list->count());
        for (int row : {0, 5, list->count() - 1}) {
            QAccessibleInterface* item = iface->child(row);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->role(), QAccessible::ListItem);
            EXPECT_EQ(item->parent(), iface);
            EXPECT_EQ(iface->indexOfChild(item), row);
            EXPECT_EQ(iface->child(row), item) << "one interface for each item";
            EXPECT_EQ(item->rect(), shownOnScreen(*list, row));
        }
        // The first rows show, the last is scrolled out of sight.
        EXPECT_FALSE(iface->child(0)->state().invisible);
        EXPECT_TRUE(iface->child(list->count() - 1)->state().invisible);
        EXPECT_EQ(iface->childAt(shownOnScreen(*list, 2).center().x(),
                                 shownOnScreen(*list, 2).center().y()),
                  iface->child(2));
        EXPECT_EQ(iface->child(list->count()), nullptr);
    }
}

TEST_F(YearListRead, TheChosenItemIsSelectedAndHasTheFocusOnceScrolledTo) {
    list1()->setFocus(Qt::TabFocusReason);
    clickListRow(*list1(), 50);
    QAccessibleInterface* item = read(list1())->child(50);
    EXPECT_TRUE(item->state().selected);
    EXPECT_TRUE(item->state().focused);
    EXPECT_FALSE(item->state().invisible);
    EXPECT_EQ(item->text(QAccessible::Name), list1()->item(50)->text());
    EXPECT_FALSE(read(list1())->child(49)->state().selected);
    EXPECT_FALSE(read(list1())->child(49)->state().focused);
    EXPECT_EQ(read(list1())->focusChild(), item);
}

// A reader's toggle chooses as a click does, and never takes a choice back.
TEST_F(YearListRead, AReadersToggleChoosesTheItemAndWritesItsBox) {
    QAccessibleInterface* item = read(list1())->child(44); // 1976
    ASSERT_EQ(item->text(QAccessible::Name), QStringLiteral("1976"));
    ASSERT_NE(item->actionInterface(), nullptr);
    ASSERT_TRUE(item->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(item->state().selected);
    EXPECT_EQ(text2()->text(), QStringLiteral("1976"));
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(item->state().selected);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QAccessibleSelectionInterface* selection = read(list1())->selectionInterface();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->selectedItems(), QList<QAccessibleInterface*>{item});
#endif
}

// A braille display shows a list's label, not its name; Qt gives a list
// none, even from a label whose buddy it is.
TEST_F(YearListRead, EachListIsLabelledByItsHeadingWhereQtsOwnListIsNot) {
    const auto labels = read(list1())->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("西暦"));

    QWidget plain;
    auto* heading = new QLabel(QStringLiteral("西暦"), &plain);
    auto* list = new QListWidget(&plain);
    heading->setBuddy(list);
    EXPECT_TRUE(read(list)->relations(QAccessible::Label).isEmpty())
        << "Qt's list takes its label now: YearListAccessible need not";
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// A reader that counts only the items showing would say a list of 95 has 5.
TEST_F(YearListRead, TheListAndEachItemTellTheCountOfAllItems) {
    for (QListWidget* list : {list1(), list2()}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const auto attributes = [](QAccessibleInterface* iface) {
            EXPECT_NE(iface->attributesInterface(), nullptr);
            return iface->attributesInterface()
                ->attributeValue(QAccessible::Attribute::Custom)
                .value<QHash<QString, QString>>();
        };
        const QString count = QString::number(list->count());
        EXPECT_EQ(attributes(read(list)).value(QStringLiteral("setsize")), count);
        const auto last = attributes(read(list)->child(list->count() - 1));
        EXPECT_EQ(last.value(QStringLiteral("posinset")), count);
        EXPECT_EQ(last.value(QStringLiteral("setsize")), count);
        EXPECT_EQ(attributes(read(list)->child(0)).value(QStringLiteral("posinset")),
                  QStringLiteral("1"));
    }
}
#endif

} // namespace
} // namespace moq::test
