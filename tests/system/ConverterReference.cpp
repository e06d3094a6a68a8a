// SPDX-License-Identifier: MIT
#include "ConverterReference.h"

#include "support/ConverterProbe.h"
#include "support/ReferenceCalendar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <array>

namespace moq::test {
namespace reference {

int westernYearOfRow(int row) {
    return 2020 - row;
}

int eraYearOfRow(int row) {
    return row < 32 ? 2020 - row : row == 32 ? 0 : 2021 - row;
}

QString eraListLabelOfRow(int row) {
    const int year = eraYearOfRow(row);
    if (year == 0) {
        return {};
    }
    const bool heisei = year >= 1989;
    const int eraYear = year - (heisei ? 1988 : 1925);
    const QString number = eraYear == 1   ? QStringLiteral("元")
                           : eraYear < 10 ? QStringLiteral(" %1").arg(eraYear)
                                          : QString::number(eraYear);
    return (heisei ? QStringLiteral("平成") : QStringLiteral("昭和")) + number +
           QStringLiteral("年");
}

QString schoolHistory(int birthYear) {
    struct FixedRows {
        int year;
        std::array<const char*, 4> lines;
    };
    static constexpr FixedRows kFixed[] = {
        {1989,
         {"平成14年　小学校卒業", "平成17年　中学校卒業", "平成20年　高校卒業",
          "平成24年　大学卒業"}},
        {1976,
         {"平成元年　小学校卒業", "平成 4年　中学校卒業", "平成 7年　高校卒業",
          "平成11年　大学卒業"}},
        {1973,
         {"昭和61年　小学校卒業", "平成元年　中学校卒業", "平成 4年　高校卒業",
          "平成 8年　大学卒業"}},
        {1970,
         {"昭和58年　小学校卒業", "昭和61年　中学校卒業", "平成元年　高校卒業",
          "平成 5年　大学卒業"}},
        {1966,
         {"昭和54年　小学校卒業", "昭和57年　中学校卒業", "昭和60年　高校卒業",
          "平成元年　大学卒業"}},
    };
    QStringList lines{QStringLiteral("この年に生まれたあなたは")};
    bool fixed = false;
    for (const FixedRows& rows : kFixed) {
        if (rows.year == birthYear) {
            for (const char* line : rows.lines) {
                lines << QString::fromUtf8(line);
            }
            fixed = true;
        }
    }
    if (!fixed) {
        constexpr std::array<std::pair<int, const char*>, 4> kSchools = {{
            {13, "　小学校卒業"},
            {16, "　中学校卒業"},
            {19, "　高校卒業"},
            {23, "　大学卒業"},
        }};
        for (const auto& [after, school] : kSchools) {
            lines << QString::fromStdString(eraResult(birthYear + after)) +
                         QString::fromUtf8(school);
        }
    }
    lines << QString() << QStringLiteral("早生まれの方は前年をご覧下さい。")
          << QStringLiteral("6・3・3・4で計算しています。");
    return lines.join(QLatin1Char('\n'));
}

QString historyNotice(bool westernToEra) {
    return QStringList{QStringLiteral("履歴表示できるのは"),
                       QStringLiteral("1947(昭和22)年～2000(平成12)年までです。"),
                       westernToEra ? QStringLiteral("年号に変換したい場合は")
                                    : QStringLiteral("西暦に変換したい場合は"),
                       QStringLiteral("チェックボタンをOFFにして下さい。")}
        .join(QLatin1Char('\n'));
}

} // namespace reference

namespace {

constexpr QColor kRed(255, 0, 0);
constexpr QColor kBlack(0, 0, 0);

std::string quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

std::string boxMismatch(const char* name, const QLineEdit& box, const QString& text,
                        const std::optional<QColor>& colour) {
    if (box.text() != text) {
        return std::string(name) + " shows " + quoted(box.text()) + ", expected " + quoted(text);
    }
    const QColor shown = box.palette().color(QPalette::Text);
    if (colour && shown != *colour) {
        return std::string(name) + " is in " + shown.name().toStdString() + ", expected " +
               colour->name().toStdString();
    }
    return {};
}

} // namespace

QString ConverterReference::startUpNotice() {
    return QStringLiteral("履歴を表示出来るのは\n1947(昭和22年)～2000(平成12年)\nまでです。\n"
                          "早生まれの方は\nお生まれになった前年をご覧下さい\n");
}

void ConverterReference::listClicked(bool western, int row) {
    if (western) {
        row1_ = row;
        text2_ = {QString::number(reference::westernYearOfRow(row)), kBlack};
        text3_.text.clear();
    } else {
        row2_ = row;
        text3_ = {reference::eraListLabelOfRow(row), kBlack};
        text2_.text.clear();
    }
    text1_.clear();
}

void ConverterReference::boxClicked(bool western) {
    Box& own = western ? text2_ : text3_;
    Box& other = western ? text3_ : text2_;
    own.colour = kBlack;
    other.text.clear();
    text1_.clear();
}

void ConverterReference::typed(bool western, const QString& text) {
    (western ? text2_ : text3_).text = text;
}

void ConverterReference::commandClicked(bool western) {
    Box& asked = western ? text2_ : text3_;
    Box& result = western ? text3_ : text2_;
    if (asked.text.isEmpty()) {
        result.text.clear();
        text1_.clear();
        return;
    }
    const int row = western ? row1_ : row2_;
    if (row < 0) {
        return; // a box typed into before any choice in its list converts nothing
    }
    const int year = western ? reference::westernYearOfRow(row) : reference::eraYearOfRow(row);
    const QString converted =
        western ? QString::fromStdString(reference::eraResult(year)) : QString::number(year);
    if (!checked_) {
        if (year <= 1925) {
            return; // the blank era item
        }
        text1_.clear();
        result = {converted, kRed};
    } else if (year <= 1946) {
        text1_ = reference::historyNotice(western);
    } else {
        text1_ = reference::schoolHistory(year);
        result = {converted, kRed};
    }
}

std::string ConverterReference::mismatch(const ConverterProbe& probe) const {
    if (std::string box = boxMismatch("Text2", *probe.text2(), text2_.text, text2_.colour);
        !box.empty()) {
        return box;
    }
    if (std::string box = boxMismatch("Text3", *probe.text3(), text3_.text, text3_.colour);
        !box.empty()) {
        return box;
    }
    if (probe.text1()->toPlainText() != text1_) {
        return "Text1 shows " + quoted(probe.text1()->toPlainText()) + ", expected " +
               quoted(text1_);
    }
    if (probe.check1()->isChecked() != checked_) {
        return "履歴表示 is not as the user left it";
    }
    if (test::selectedRow(probe.list1()) != row1_ || test::selectedRow(probe.list2()) != row2_) {
        return "the list selections are not the user's";
    }
    return {};
}

} // namespace moq::test
