// SPDX-License-Identifier: MIT
// The converter window's controls, placed as designed (twips).
#include "converter/model/StartUpNotice.h"
#include "converter/model/YearLists.h"
#include "converter/window/Form2.h"
#include "converter/window/HistoryBox.h"
#include "converter/window/YearBox.h"
#include "converter/window/YearList.h"
#include "widgets/AutoSizeLabel.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QPushButton>

namespace moq {
namespace {

// Creates the converter window's controls and gives them their places, colours, fonts, spoken
// names and tab order. The helpers fix the row and size of each kind of control and leave the left
// edge to the caller, which keeps the two columns level. buildColumns and buildHistory store the
// controls in the form's members; chainTabOrder reads those pointers and so has to run after both.
constexpr QColor kPink(255, 192, 255);

AutoSizeLabel* heading(const char* name, const QString& caption, int left, QWidget* parent) {
    auto* label = new AutoSizeLabel(caption, twipsRect(left, 120, 495, 225), Qt::AlignLeft,
                                    designFont(11.25, true), parent);
    label->setObjectName(QString::fromLatin1(name));
    // A copy of the label's palette is changed and set back, so that the roles not named here keep
    // their colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Window, kPink);
    label->setPalette(palette);
    // Without the fill, the pink would be in the palette but not behind the text.
    label->setAutoFillBackground(true);
    return label;
}

// The row at 480 twips leaves a gap below the headings, which end at 120 + 225 = 345.
YearBox* yearBox(const char* name, int left, QWidget* parent) {
    auto* box = new YearBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twipsRect(left, 480, 1695, 375));
    box->setFont(designFont(12, true));
    return box;
}

// Ends at 960 + 780 = 1740 twips, 180 above the buttons; a taller list would have to move them.
YearList* yearList(const char* name, const std::vector<YearListItem>& items, int left,
                   QWidget* parent) {
    auto* list = new YearList(items, parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(twipsRect(left, 960, 1695, 780));
    return list;
}

// Narrower than the 1695 twips of a column: the left button is centred at 120 + (1695 - 1215) / 2
// = 360, while the right one, at 2280, stands 120 in from its column's edge.
QPushButton* button(const char* name, const QString& caption, int left, QWidget* parent) {
    auto* command = new QPushButton(caption, parent);
    command->setObjectName(QString::fromLatin1(name));
    command->setGeometry(twipsRect(left, 1920, 1215, 375));
    return command;
}

} // namespace

void Form2::buildColumns() {
    QWidget* client = clientArea();
    label3_ = heading("Label3", QStringLiteral("西暦"), 120, client);
    label4_ = heading("Label4", QStringLiteral("年号"), 2160, client);

    text2_ = yearBox("Text2", 120, client);
    text2_->setForeColor(QColor(0, 0, 0));
    text3_ = yearBox("Text3", 2160, client);

    list1_ = yearList("List1", list1Items(), 120, client);
    list2_ = yearList("List2", list2Items(), 2160, client);

    // A screen reader names each box and list by the heading above it. A
    // label names its buddy, but only one and never a list, so the lists
    // take the heading's text as it stands.
    label3_->setBuddy(text2_);
    label4_->setBuddy(text3_);
    // The caption is copied once: a heading changed later would not rename its list.
    list1_->setAccessibleName(label3_->text());
    list2_->setAccessibleName(label4_->text());

    command1_ = button("Command1", QStringLiteral("西暦→年号"), 360, client);
    command2_ = button("Command2", QStringLiteral("年号→西暦"), 2280, client);
    // With the form as context object, the connection ends when the form is destroyed.
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Builds the switch and then the history box below it, which ends at 2880 + 1095 = 3975 twips.
void Form2::buildHistory() {
    QWidget* client = clientArea();
    check1_ = new QCheckBox(QStringLiteral("履歴表示"), client);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(twipsRect(2880, 2520, 1095, 255));
    // A button fills with its Button colour unless told otherwise.
    check1_->setBackgroundRole(QPalette::Window);
    // Has the background painted in the role chosen above, so that the pink set next shows.
    check1_->setAutoFillBackground(true);
    QPalette checkPalette = check1_->palette();
    checkPalette.setColor(QPalette::Window, kPink);
    check1_->setPalette(checkPalette);

    text1_ = new HistoryBox(client);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(twipsRect(360, 2880, 3375, 1095));
    text1_->setFont(designFont(9, false, true));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes on to the next control, as from every other control.
    text1_->setTabChangesFocus(true);
    QPalette textPalette = text1_->palette();
    // A text edit draws its contents in Text on Base, not in the WindowText and Window roles the
    // headings use.
    textPalette.setColor(QPalette::Text, QColor(0, 0, 255));
    textPalette.setColor(QPalette::Base, QColor(255, 255, 255));
    text1_->setPalette(textPalette);
    // The history box is named by the switch above it.
    text1_->setAccessibleName(check1_->text());
    // Goes through setText1 because the notice comes with CR LF line ends.
    setText1(startUpNoticeText());
}

// Tab follows this array, not the layout: it visits both lists before the first button and ends on
// the second.
void Form2::chainTabOrder() {
    QWidget* const order[] = {list1_,  list2_, command1_, text1_,
                              check1_, text2_, text3_,    command2_};
    // Stops one short of the end, so that order[k + 1] stays within the array.
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) {
        QWidget::setTabOrder(order[k], order[k + 1]);
    }
}

} // namespace moq
