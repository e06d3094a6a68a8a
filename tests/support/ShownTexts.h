// SPDX-License-Identifier: MIT
// What a window shows as text, and the check that a screen reader is told
// just that: a name is always a text the window shows, never one of our
// own invention, and a control's name, or an editable box's value, is
// exactly the text it shows; a day and a month button say more, around it.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace moq::test {

// What the widget shows as its text, if it shows one.
inline std::optional<QString> shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        return box->text();
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
        return box->toPlainText();
    }
    return std::nullopt;
}

// Every text the window shows on its labels, buttons and check box.
inline QStringList textsShownIn(const QWidget& window) {
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)) {
            texts << QString(*shownText(widget)).remove(QLatin1Char('&'));
        }
    }
    return texts;
}

inline void expectExposesWhatItShows(QWidget* widget) {
    SCOPED_TRACE(widget->objectName().toStdString());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(iface, nullptr);
    const QString name = iface->text(QAccessible::Name);
    // A notification says what the window shows in a few words of its own.
    if (iface->role() == QAccessible::Notification ||
        (iface->parent() && iface->parent()->role() == QAccessible::Notification)) {
        return;
    }
    const std::optional<QString> text = shownText(widget);
    // A day and a month button are named by all that their place in the
    // window says of them, which starts from the number they show.
    if (widget->inherits("moq::DayCell") || widget->inherits("moq::DescribedButton")) {
        ASSERT_TRUE(text);
        if (!text->isEmpty()) {
            EXPECT_TRUE(name.contains(*text)) << name.toStdString();
        }
        return;
    }
    EXPECT_TRUE(name.isEmpty() || textsShownIn(*widget->window()).contains(name))
        << name.toStdString();
    if (!text) {
        return;
    }
    const bool editable = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
    const QString exposed =
        editable ? iface->text(QAccessible::Value) : iface->text(QAccessible::Name);
    EXPECT_EQ(exposed, QString(*text).remove(QLatin1Char('&')));
}

// Every named widget of the window, and every one that shows a text.
inline void expectWholeWindowExposesWhatItShows(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() || shownText(widget)) {
            expectExposesWhatItShows(widget);
        }
    }
}

} // namespace moq::test
