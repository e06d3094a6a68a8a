// SPDX-License-Identifier: MIT
#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace moq {
namespace {

// The designed family by its Japanese and its English name, then the
// stand-ins, Monapo first.
constexpr const char16_t* kFamilies[] = {u"ＭＳ Ｐゴシック", u"MS PGothic", u"Monapo",
                                         u"IPAPGothic"};

// The first of them this system has, alone: for a list Qt asks fontconfig
// for the fallbacks of each family it passes over or keeps, once for every
// script and style it lays out, the greater part of the start's font work.
// Without any of them Qt falls back from the whole list.
QStringList designFamilies() {
    QStringList all;
    for (const char16_t* name : kFamilies) {
        QString family = QString::fromUtf16(name);
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) {
            return {family};
        }
        all.append(family);
    }
    return all;
}

} // namespace

QFont designFont(double points, bool bold, bool italic) {
    QFont font;
    font.setFamilies(designFamilies());
    // Pixel sizes keep the layout the same whatever DPI the display reports.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace moq
