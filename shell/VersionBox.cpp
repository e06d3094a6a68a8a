// SPDX-License-Identifier: MIT
#include "shell/VersionBox.h"

#include "widgets/AccessibleRoles.h"
#include "widgets/CrLfAsLineFeeds.h"
#include "widgets/Fonts.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTextBrowser>

#include <utility>

namespace moq {
namespace {

class VersionBoxAccessible : public QAccessibleWidget {
public:
    explicit VersionBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Dialog) {}
};

} // namespace

// The text stands where the box's own label would, in a read-only text that
// looks like it: a screen reader reads a label whole, but Qt's text browser
// gives it line by line, to the caret's Up and Down and to a review.
VersionBox::VersionBox(QWidget* parent) : QMessageBox(parent), lines_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("versionBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    // The application's font as the program set it, kept where a desktop
    // theme puts its own over the application's.
    setFont(designFont(9));
    setIcon(QMessageBox::NoIcon);
    setTextFormat(Qt::PlainText);
    setStandardButtons(QMessageBox::Ok);
    // A desktop theme's own text for the button ("_OK" from GTK's) would give
    // it an underlined access key the box does not have.
    button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QLayoutItem* replaced = label && layout() ? layout()->replaceWidget(label, lines_) : nullptr;
    if (!replaced) {
        // A Qt that lays its box out otherwise: its own label shows the text.
        delete std::exchange(lines_, nullptr);
        return;
    }
    delete replaced;
    QMargins margins = label->contentsMargins();
    margins.setLeft(margins.left() + label->indent());
    lines_->setObjectName(QStringLiteral("versionLines"));
    lines_->setContentsMargins(margins);
    lines_->setFrameShape(QFrame::NoFrame);
    lines_->viewport()->setAutoFillBackground(false);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setLineWrapMode(QTextEdit::NoWrap);
    lines_->document()->setDocumentMargin(0);
    lines_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->hide();
    lines_->installEventFilter(this);
}

// The name says the whole text as the box opens; once the caret is in the
// text, a braille display shows the caret's line alone, not after the name.
bool VersionBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lines_ && event->type() == QEvent::FocusIn) {
        lines_->setAccessibleName(QString());
    }
    return QMessageBox::eventFilter(watched, event);
}

void VersionBox::installAccessibleRole() {
    installAccessibleFor<VersionBox, VersionBoxAccessible>();
}

void VersionBox::showText(const QString& text) {
    if (!lines_) {
        setText(crLfAsLineFeeds(text));
        QMessageBox::exec();
        return;
    }
    lines_->setPlainText(crLfAsLineFeeds(text));
    lines_->setFixedSize(lines_->document()->size().toSize().grownBy(lines_->contentsMargins()));
    // What a screen reader says as the box opens, in one line: a braille
    // display shows a line feed in a name as a character.
    lines_->setAccessibleName(
        lines_->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' ')));
    // Shown again after Tab took the focus to the text, the box starts on OK.
    setDefaultButton(QMessageBox::Ok);
    QMessageBox::exec();
}

} // namespace moq
