// SPDX-License-Identifier: MIT
// Both windows on a real X display at scale factor 1 and at 2. The scale-1
// run saves what it shows; the scale-2 run must show the same layout twice
// as large: the same logical geometry, every flat area in the same colour at
// twice the position, and the text of every label reaching as far as it did.
#include "calendar/window/CaptionFrame.h"
#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"
#include "support/ConverterProbe.h"
#include "support/DisplayWaits.h"
#include "support/Events.h"
#include "support/FakeClock.h"
#include "support/Tick.h"
#include "widgets/AutoSizeLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

#include <map>

namespace moq::test {
namespace {

// What one window shows: its picture and where its controls are.
struct Shot {
    QImage image;
    std::map<QString, QRect> rects; // logical, from the window's top-left
    std::map<QString, bool> sizedByText;
    std::map<QString, int> textWidths; // buttons: how wide their text is set
};

QString keyOf(const QWidget* widget, const QWidget* window) {
    QStringList path;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty()) {
            name = QString::fromLatin1(w->metaObject()->className());
        }
        path.prepend(name);
    }
    return path.join(QLatin1Char('/'));
}

bool showsText(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QListWidget*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

bool isSizedByText(const QWidget* widget) {
    if (qobject_cast<const AutoSizeLabel*>(widget)) {
        return true;
    }
    const auto* frame = qobject_cast<const CaptionFrame*>(widget->parentWidget());
    return frame && frame->captionLabel() == widget;
}

// Places the window where both scales keep it on the screen, then grabs it
// at the screen's own resolution.
Shot shoot(QWidget& window) {
    window.move(8, 8);
    window.show();
    EXPECT_TRUE(waitExposed(&window));
    Shot shot;
    shot.image = grabWindowWhenDrawn(window);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisible() && (showsText(widget) || !widget->objectName().isEmpty())) {
            const QString key = keyOf(widget, &window);
            shot.rects[key] = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            shot.sizedByText[key] = isSizedByText(widget);
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                shot.textWidths[key] = button->fontMetrics().horizontalAdvance(button->text());
            }
        }
    }
    return shot;
}

void save(const Shot& shot, const QString& dir, const QString& name) {
    ASSERT_TRUE(shot.image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".rects"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&file);
    for (const auto& [key, rect] : shot.rects) {
        const auto width = shot.textWidths.find(key);
        out << key << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' '
            << rect.height() << ' ' << (width == shot.textWidths.end() ? -1 : width->second)
            << '\n';
    }
}

Shot load(const QString& dir, const QString& name) {
    Shot shot;
    shot.image = QImage(dir + QLatin1Char('/') + name + QStringLiteral(".png"))
                     .convertToFormat(QImage::Format_RGB32);
    QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".rects"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList f = in.readLine().split(QLatin1Char(' '));
            if (f.size() == 6) {
                shot.rects[f[0]] = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
                if (f[5].toInt() >= 0) {
                    shot.textWidths[f[0]] = f[5].toInt();
                }
            }
        }
    }
    return shot;
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

// Within `area` of `image` (whose pixels are `scale` to a logical pixel):
// the box around every pixel not in the area's most common colour, in
// logical pixels; empty when nothing is drawn but the background.
QRect inkBox(const QImage& image, const QRect& area, int scale) {
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = -1;
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            most = count;
            background = rgb;
        }
    }
    QRect box;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (!near(QColor(image.pixel(x, y)), QColor(background))) {
                box |= QRect(x / scale, y / scale, 1, 1);
            }
        }
    }
    return box;
}

void compare(const Shot& one, const Shot& two, const char* window) {
    SCOPED_TRACE(window);
    ASSERT_FALSE(one.image.isNull()) << "no scale-1 picture";
    ASSERT_EQ(two.image.size(), one.image.size() * 2);

    // The same controls at the same logical places; a label that sizes
    // itself to its text may differ by the text's rounding.
    for (const auto& [key, rect] : one.rects) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(two.rects.contains(key));
        const QRect other = two.rects.at(key);
        const int slack = two.sizedByText.at(key) ? 2 : 0;
        EXPECT_LE(std::abs(other.left() - rect.left()), slack);
        EXPECT_LE(std::abs(other.top() - rect.top()), slack);
        EXPECT_LE(std::abs(other.right() - rect.right()), slack);
        EXPECT_LE(std::abs(other.bottom() - rect.bottom()), slack);
    }

    // Every flat area (a pixel whose 5 x 5 neighbourhood is one colour) has
    // that colour in its 2 x 2 block at scale 2.
    int flat = 0;
    int differ = 0;
    const QImage& a = one.image;
    for (int y = 2; y < a.height() - 2; ++y) {
        for (int x = 2; x < a.width() - 2; ++x) {
            const QRgb c = a.pixel(x, y);
            bool uniform = true;
            for (int dy = -2; dy <= 2 && uniform; ++dy) {
                for (int dx = -2; dx <= 2 && uniform; ++dx) {
                    uniform = a.pixel(x + dx, y + dy) == c;
                }
            }
            if (!uniform) {
                continue;
            }
            ++flat;
            for (int k = 0; k < 4; ++k) {
                if (!near(QColor(two.image.pixel(2 * x + k % 2, 2 * y + k / 2)), QColor(c))) {
                    if (++differ <= 5) {
                        ADD_FAILURE() << "flat pixel " << x << "," << y << " differs at scale 2";
                    }
                    break;
                }
            }
        }
    }
    EXPECT_GT(flat, a.width() * a.height() / 2);
    EXPECT_EQ(differ, 0);

    // Each label's text reaches as far at scale 2 as at scale 1: nothing is
    // cut that scale 1 shows.
    for (const auto& [key, rect] : one.rects) {
        if (!key.contains(QStringLiteral("Label"))) {
            continue;
        }
        SCOPED_TRACE(key.toStdString());
        // Inside the label, less the edge pixels that the grid lines cover.
        const QRect area = rect.adjusted(1, 1, -2, -2);
        const QRect ink1 = inkBox(one.image, area, 1);
        const QRect ink2 = inkBox(two.image, area, 2);
        ASSERT_EQ(ink1.isEmpty(), ink2.isEmpty());
        if (ink1.isEmpty()) {
            continue;
        }
        EXPECT_LE(ink2.left(), ink1.left() + 1);
        EXPECT_LE(ink2.top(), ink1.top() + 1);
        EXPECT_GE(ink2.right(), ink1.right() - 1);
        EXPECT_GE(ink2.bottom(), ink1.bottom() - 1);
    }

    // A button's text, in a button of the same size, is set no wider.
    for (const auto& [key, width] : one.textWidths) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(two.textWidths.contains(key));
        EXPECT_LE(two.textWidths.at(key), width + 1);
    }
}

// Both windows as on 19 February 2000, the converter with a history shown.
class Windows {
public:
    Windows() {
        shell.start();
        tick(shell.calendar()->revealTimer());
    }

    Shot calendar() { return shoot(*shell.calendar()); }

    Shot converter() {
        shell.showConverter();
        Form2& form = *shell.converter();
        EXPECT_TRUE(waitExposed(&form));
        showHistoryOf1976(ConverterProbe(form));
        return shoot(form);
    }

private:
    FakeClock clock{{{2000, 2, 19}, 10, 0, 0}};
    Shell shell{clock};
};

QString scaleDir() {
    return qEnvironmentVariable("MOQ_SCALE_DIR");
}

TEST(ScaleOne, SavesBothWindows) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
    ASSERT_FALSE(scaleDir().isEmpty());
    QDir().mkpath(scaleDir());
    Windows windows;
    save(windows.calendar(), scaleDir(), QStringLiteral("calendar"));
    save(windows.converter(), scaleDir(), QStringLiteral("converter"));
}

TEST(ScaleTwo, ShowsTheSameLayoutTwiceAsLargeWithNothingMoreCut) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    Windows windows;
    for (const QString& name : {QStringLiteral("calendar"), QStringLiteral("converter")}) {
        const Shot two =
            name == QStringLiteral("calendar") ? windows.calendar() : windows.converter();
        save(two, scaleDir(), name + QStringLiteral("-scale2")); // for a look when it fails
        compare(load(scaleDir(), name), two, qPrintable(name));
    }
}

} // namespace
} // namespace moq::test
