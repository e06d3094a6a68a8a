// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <string>

class QCheckBox;

namespace moq::test {

class ConverterProbe;

// What the converter must show after each user action, worked out from the
// design's own tables: the list rows, the era arithmetic, the fixed history
// rows and the notices. Nothing here calls the program's converter code.
class ConverterReference {
public:
    void listClicked(bool western, int row);
    void boxClicked(bool western);
    void typed(bool western, const QString& text);
    void checkClicked() { checked_ = !checked_; }
    void commandClicked(bool western);

    int selectedRow(bool western) const { return western ? row1_ : row2_; }

    // The first thing the window shows otherwise, or "" when all agree.
    std::string mismatch(const ConverterProbe& probe) const;

private:
    struct Box {
        QString text;
        std::optional<QColor> colour; // none until a handler sets it
    };

    Box text2_{QString(), QColor(0, 0, 0)};
    Box text3_{QString(), std::nullopt};
    QString text1_ = startUpNotice();
    bool checked_ = false;
    int row1_ = -1;
    int row2_ = -1;

    static QString startUpNotice();
};

namespace reference {

// List1 row i holds the year 2020 - i; List2 rows 0 to 31 and 33 to 95 the
// era years of 2020 - j and 2021 - j, row 32 the blank item (year 0).
int westernYearOfRow(int row);
int eraYearOfRow(int row);
// "平成 9年", "昭和元年", "" for the blank row.
QString eraListLabelOfRow(int row);
// The history of a birth year from 1947, lines joined by "\n".
QString schoolHistory(int birthYear);
// The notice for a birth year before 1947, lines joined by "\n".
QString historyNotice(bool westernToEra);

} // namespace reference

} // namespace moq::test
