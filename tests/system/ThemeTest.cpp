// SPDX-License-Identifier: MIT
// Both windows and the version box on a real X display under a desktop
// theme: the run without one saves its pictures, the runs under a dark theme must show the very
// same pixels, also after the theme has changed once more.
#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"
#include "support/ConverterProbe.h"
#include "support/DisplayWaits.h"
#include "support/Events.h"
#include "support/FakeClock.h"
#include "support/Tick.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace moq::test {
namespace {

QString run() {
    return qEnvironmentVariable("MOQ_THEME_RUN");
}

QString shotDir() {
    return qEnvironmentVariable("MOQ_THEME_DIR");
}

// The window with its menu bar, as the X server shows it.
QImage grab(QWidget& window) {
    EXPECT_TRUE(waitExposed(&window));
    // Whatever the widgets have still to paint is painted first.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return grabWindowWhenDrawn(window);
}

void expectDesignFont(const QWidget& widget, const char* what) {
    SCOPED_TRACE(what);
    const QFontInfo info(widget.font());
    EXPECT_TRUE(info.family() == QStringLiteral("Monapo") ||
                info.family() == QStringLiteral("IPAPGothic"))
        << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 12) << "9 point at 96 DPI";
}

// The menu bar and every menu keep the design's font whatever the
// application font has become.
void expectMenusInDesignFont(QMainWindow& window) {
    expectDesignFont(*window.menuBar(), "menu bar");
    for (const char* name : {"filemenu", "helpmenu"}) {
        const auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        expectDesignFont(*menu, name);
    }
}

// Both windows as on 19 February 2000, the converter with a history shown.
class Windows {
public:
    Windows() { shell.start(); }

    QImage calendar() {
        shell.showCalendar();
        tick(shell.calendar()->revealTimer());
        expectMenusInDesignFont(*shell.calendar());
        return grab(*shell.calendar());
    }

    QImage converter() {
        if (!shell.converter()) {
            shell.showConverter();
            Form2& form = *shell.converter();
            EXPECT_TRUE(waitExposed(&form));
            showHistoryOf1976(ConverterProbe(form));
        } else {
            shell.showConverter();
        }
        expectMenusInDesignFont(*shell.converter());
        return grab(*shell.converter());
    }

    // The calendar's version box, as it waits for OK.
    QImage versionBox() {
        shell.showCalendar();
        QImage shown;
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                shown = grab(*box);
                box->button(QMessageBox::Ok)->click();
            }
        });
        triggerMenu(*shell.calendar(), "vermenu");
        return shown;
    }

private:
    FakeClock clock{{{2000, 2, 19}, 10, 0, 0}};
    Shell shell{clock};
};

void expectSame(const QImage& shown, const QString& name, const QString& suffix) {
    SCOPED_TRACE(name.toStdString() + suffix.toStdString());
    shown.save(shotDir() + QLatin1Char('/') + name + QLatin1Char('-') + run() + suffix +
               QStringLiteral(".png")); // for a look when it fails
    const QImage designed =
        QImage(shotDir() + QLatin1Char('/') + name + QStringLiteral("-default.png"))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(designed.isNull()) << "no picture from the run without a theme";
    ASSERT_EQ(shown.size(), designed.size());
    int differ = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != designed.pixel(x, y)) {
                ++differ;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(differ, 0) << "differing pixels within " << where.x() << "," << where.y() << " "
                         << where.width() << "x" << where.height();
}

// Rewrites qt6ct's settings, which makes it read them again and announce a
// theme change; the window shown then paints itself anew.
class ThemeChangeWatch : public QObject {
public:
    bool changed = false;
    bool paintedSince = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange) {
            changed = true;
        } else if (changed && event->type() == QEvent::Paint) {
            paintedSince = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

bool rewriteQt6ctSettings() {
    const QString path =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qt6ct/qt6ct.conf");
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray settings = in.readAll();
    QSaveFile out(path); // replaced as a whole, as a settings editor does
    return out.open(QIODevice::WriteOnly) && out.write(settings) == settings.size() && out.commit();
}

TEST(Theme, BothWindowsLookAsWithoutATheme) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_FALSE(shotDir().isEmpty());
    QDir().mkpath(shotDir());
    if (run() == QStringLiteral("qt6ct-darker")) {
        // qt6ct 0.7 puts its font over the one the program set for the whole
        // application, 0.10 leaves the program's: the windows must not care.
        QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    }
    Windows windows;
    const QImage calendar = windows.calendar();
    const QImage converter = windows.converter();
    const QImage version = windows.versionBox();
    ASSERT_FALSE(version.isNull()) << "no version box";

    if (run() == QStringLiteral("default")) {
        ASSERT_TRUE(calendar.save(shotDir() + QStringLiteral("/calendar-default.png")));
        ASSERT_TRUE(converter.save(shotDir() + QStringLiteral("/converter-default.png")));
        ASSERT_TRUE(version.save(shotDir() + QStringLiteral("/version-default.png")));
        return;
    }
    // The theme is really there: the gtk3 theme's own palette is dark, and
    // qt6ct offers the font its settings name.
    if (run() == QStringLiteral("gtk3-dark")) {
        EXPECT_LT(QApplication::style()->standardPalette().color(QPalette::Window).lightness(),
                  100);
    } else {
        ASSERT_EQ(run(), QStringLiteral("qt6ct-darker"));
        const QFontInfo offered(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        EXPECT_EQ(offered.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(offered.pointSize(), 11);
    }
    expectSame(calendar, QStringLiteral("calendar"), QString());
    expectSame(converter, QStringLiteral("converter"), QString());
    expectSame(version, QStringLiteral("version"), QString());

    if (run() == QStringLiteral("qt6ct-darker")) {
        ThemeChangeWatch watch;
        qApp->installEventFilter(&watch);
        ASSERT_TRUE(rewriteQt6ctSettings());
        ASSERT_TRUE(waitUntil([&] { return watch.changed && watch.paintedSince; }));
        expectSame(windows.converter(), QStringLiteral("converter"), QStringLiteral("-changed"));
        expectSame(windows.calendar(), QStringLiteral("calendar"), QStringLiteral("-changed"));
    }
}

} // namespace
} // namespace moq::test
