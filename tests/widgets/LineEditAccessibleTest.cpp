// SPDX-License-Identifier: MIT
// A line edit as a screen reader reads it: every request for its pieces
// answers, for every text a year box can hold, where Qt's own search never
// returns; and it gives all that Qt's own gives: the name from its label,
// caret, selection, editing, where each character is drawn. Qt's own texts
// that a reader may ask the same of, the history box's and the help's,
// answer too.
#include "widgets/LineEditAccessible.h"
#include "support/EveryTextRequest.h"
#include "support/Rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QValidator>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace moq::test {
namespace {

using moq::test::PrintTo;

struct TextRow {
    const char* name;
    const char16_t* text;
};

struct WidgetRow {
    const char* name;
    QWidget* (*make)(QWidget* parent, const QString& text);
    // Qt's own texts answer in time, but not always in place: before the
    // first word they give that word, for one.
    EveryTextRequest::Rules rules;
};

constexpr TextRow kTexts[] = {
    {"showa51", u"昭和51年"},
    {"heisei_gannen", u"平成元年"},
    {"showa_gannen", u"昭和元年"},
    {"heisei32", u"平成32年"},
    {"digits_1976", u"1976"},
    {"digits_2020", u"2020"},
    {"letters", u"abc"},
    {"mixed", u"1976年 abc. 昭和51年！ (x)"},
    {"empty", u""},
    {"surrogate_pair", u"a\U0001D11Eb"},
    {"flag_emoji_sequence_hangul_number", u"\U0001F1EF\U0001F1F5\U0001F468\u200D\U0001F469 "
                                          u"\u1112\u1161\u11AB 1,000.5"},
    {"lone_surrogate_and_mark", u"\xD834"
                                u"e\u0301"},
};

QWidget* makeLineEdit(QWidget* parent, const QString& text) {
    auto* edit = new QLineEdit(parent);
    edit->setText(text);
    return edit;
}

QWidget* makePlainTextEdit(QWidget* parent, const QString& text) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setPlainText(text + QStringLiteral("\r\n") + text);
    return edit;
}

QWidget* makeTextBrowser(QWidget* parent, const QString& text) {
    auto* browser = new QTextBrowser(parent);
    browser->setHtml(QStringLiteral("<h1>%1</h1><p>%1 <a href=\"#x\">%1</a></p>").arg(text));
    return browser;
}

constexpr WidgetRow kWidgets[] = {
    {"line_edit", makeLineEdit, EveryTextRequest::Rules::PieceInPlace},
    {"plain_text_edit", makePlainTextEdit, EveryTextRequest::Rules::PieceOfTheText},
    {"text_browser", makeTextBrowser, EveryTextRequest::Rules::PieceOfTheText},
};

class EveryRequestAnswers : public ::testing::TestWithParam<std::tuple<WidgetRow, TextRow>> {};

TEST_P(EveryRequestAnswers, WithASanePieceInTime) {
    const auto& [kind, row] = GetParam();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* widget = kind.make(&window, QString::fromUtf16(row.text));
    layout->addWidget(widget);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    widget->setFocus();
    EveryTextRequest requests;
    EXPECT_EQ(requests.wrongAnswers(widget, kind.rules), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryRequestAnswers,
                         ::testing::Combine(::testing::ValuesIn(kWidgets),
                                            ::testing::ValuesIn(kTexts)),
                         rowName);

// A label is read by its name: it offers no pieces to ask for. Were it to
// offer them, it would belong in the table above.
TEST(LabelRead, OffersNoTextToAskPiecesOf) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("昭和51年"), &window);
    window.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("昭和51年"));
}

// A year box and its heading, as the converter has them.
class LineEditRead : public ::testing::Test {
protected:
    LineEditRead() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(edit);
        label->setBuddy(edit);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QAccessibleInterface* iface() const { return QAccessible::queryAccessibleInterface(edit); }
    QAccessibleTextInterface* text() const { return iface()->textInterface(); }

    static std::pair<int, int> selectionOf(const QAccessibleTextInterface* text) {
        int start = 0;
        int end = 0;
        text->selection(0, &start, &end);
        return {start, end};
    }

    QWidget window;
    QLabel* label = new QLabel(QStringLiteral("西暦"), &window);
    QLineEdit* edit = new QLineEdit(&window);
};

TEST_F(LineEditRead, IsEditableTextNamedByItsLabelWithItsTextAsValue) {
    edit->setText(QStringLiteral("1976"));
    // Ours where this Qt's own has a fault, Qt's own elsewhere.
    EXPECT_EQ(dynamic_cast<LineEditAccessible*>(iface()) != nullptr,
              LineEditAccessible::neededOnThisQt());
    EXPECT_EQ(iface()->role(), QAccessible::EditableText);
    EXPECT_EQ(iface()->text(QAccessible::Name), QStringLiteral("西暦"));
    EXPECT_EQ(iface()->text(QAccessible::Value), QStringLiteral("1976"));
    const auto labelledBy = iface()->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1);
    EXPECT_EQ(labelledBy.first().first->object(), label);
    QAccessible::State state = iface()->state();
    EXPECT_TRUE(state.editable);
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.selectableText);
    EXPECT_FALSE(state.readOnly);
    edit->setReadOnly(true);
    state = iface()->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.editable);
    ASSERT_NE(iface()->actionInterface(), nullptr);
    EXPECT_TRUE(iface()->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::setFocusAction()));
}

TEST_F(LineEditRead, SelectionAndCaretAreTheBoxsBothWays) {
    edit->setText(QStringLiteral("1976"));
    edit->selectAll();
    EXPECT_EQ(text()->selectionCount(), 1);
    EXPECT_EQ(selectionOf(text()), std::make_pair(0, 4));
    EXPECT_EQ(text()->cursorPosition(), 4);
    EXPECT_EQ(text()->characterCount(), 4);
    EXPECT_EQ(text()->text(0, 4), QStringLiteral("1976"));

    edit->deselect();
    EXPECT_EQ(text()->selectionCount(), 0);
    EXPECT_EQ(selectionOf(text()), std::make_pair(-1, -1)); // Qt's bridge then gives the caret

    text()->setSelection(0, 1, 3);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("97"));
    text()->removeSelection(0);
    EXPECT_FALSE(edit->hasSelectedText());
    text()->addSelection(2, 4);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("76"));
    text()->setCursorPosition(1);
    EXPECT_EQ(edit->cursorPosition(), 1);
    // -2 asks at the caret.
    int start = 0;
    int end = 0;
    EXPECT_EQ(text()->textAtOffset(-2, QAccessible::CharBoundary, &start, &end),
              QStringLiteral("9"));
}

TEST_F(LineEditRead, EditsAndAValueSetAsTheBoxAllows) {
    edit->setText(QStringLiteral("1976"));
    QAccessibleEditableTextInterface* editable = iface()->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(0, QStringLiteral("西暦"));
    EXPECT_EQ(edit->text(), QStringLiteral("西暦1976"));
    editable->deleteText(0, 2);
    EXPECT_EQ(edit->text(), QStringLiteral("1976"));
    editable->replaceText(2, 4, QStringLiteral("26"));
    EXPECT_EQ(edit->text(), QStringLiteral("1926"));

    edit->setValidator(new QIntValidator(1926, 2020, edit));
    iface()->setText(QAccessible::Value, QStringLiteral("abc"));
    EXPECT_EQ(edit->text(), QStringLiteral("1926"));
    iface()->setText(QAccessible::Value, QStringLiteral("2020"));
    EXPECT_EQ(edit->text(), QStringLiteral("2020"));
}

TEST_F(LineEditRead, APasswordIsNeverRead) {
    edit->setText(QStringLiteral("1976"));
    edit->setEchoMode(QLineEdit::Password);
    EXPECT_TRUE(iface()->state().passwordEdit);
    EXPECT_EQ(iface()->text(QAccessible::Value), QStringLiteral("****"));
    EXPECT_EQ(text()->text(0, 4), QString());
    int start = 0;
    int end = 0;
    EXPECT_EQ(text()->textAtOffset(1, QAccessible::WordBoundary, &start, &end), QString());
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(-1, -1));
}

// A reader that speaks a line run by run of attributes speaks all of it:
// an empty run at each offset, as Qt's own gives, lost the last character.
TEST_F(LineEditRead, TheWholeTextIsOneRunOfAttributes) {
    edit->setText(QStringLiteral("1976"));
    for (int offset = 0; offset <= 4; ++offset) {
        int start = -5;
        int end = -5;
        EXPECT_EQ(text()->attributes(offset, &start, &end), QString());
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 4)) << "at " << offset;
    }
    int start = 0;
    int end = 0;
    text()->attributes(5, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(-1, -1));
}

// Where each character is drawn, also when the text is scrolled: a point
// in a character's left quarter is the caret place before it.
TEST_F(LineEditRead, EachCharacterIsWhereItIsDrawn) {
    edit->setFixedWidth(60);
    edit->setText(QStringLiteral("1976年から2020年までの年"));
    const int last = static_cast<int>(edit->text().size()) - 1;
    for (const int caret : {0, last + 1}) {
        edit->setCursorPosition(caret);
        edit->repaint(); // the box scrolls to its caret as it paints
        const QRect box(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        const int shown = caret == 0 ? 0 : last;
        const QRect rect = text()->characterRect(shown);
        ASSERT_FALSE(rect.isEmpty()) << "caret " << caret;
        EXPECT_TRUE(box.contains(rect.center()))
            << "caret " << caret << " at " << rect.x() << " in " << box.x() << "+" << box.width();
        EXPECT_EQ(text()->offsetAtPoint(QPoint(rect.left() + rect.width() / 4, rect.center().y())),
                  shown)
            << "caret " << caret;
        const QRect next = text()->characterRect(caret == 0 ? 1 : last - 1);
        EXPECT_EQ(caret == 0 ? next.left() > rect.left() : next.left() < rect.left(), true);
    }
    EXPECT_TRUE(text()->characterRect(last + 1).isEmpty());
    EXPECT_TRUE(text()->characterRect(-1).isEmpty());
}

} // namespace
} // namespace moq::test
