// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/window/Form1.h"
#include "converter/window/Form2.h"
#include "shell/Shell.h"
#include "support/CalendarProbe.h"
#include "support/ConverterProbe.h"
#include "support/FakeClock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace moq::test {

// A shell on a fixed day, with counters of every unload step and of the end.
class ShellFixture : public ::testing::Test {
protected:
    // Declared before shell, which is built from it and destroyed before it. Titles such as
    // 2000年2月19日 in the tests depend on this date.
    FakeClock clock{{{2000, 2, 19}, 10, 0, 0}};
    Shell shell{clock};
    QSignalSpy ended{&shell, &Shell::ended};
    int calendarUnloads = 0;
    int converterUnloads = 0;

    // Counting starts after start, because the window to connect to does not exist earlier.
    Form1& startCalendar() {
        shell.start();
        countUnloads();
        return *shell.calendar();
    }

    // May be called repeatedly; later calls show the converter again without adding connections.
    Form2& openConverter() {
        shell.showConverter();
        countUnloads();
        return *shell.converter();
    }

    // Connects whichever windows exist by now. The flags prevent a second connection to the same
    // window, which would count one unload as two.
    void countUnloads() {
        if (shell.calendar() && !calendarSpy_) {
            calendarSpy_ = true;
            QObject::connect(shell.calendar(), &ToolWindow::unloaded,
                             [this] { ++calendarUnloads; });
        }
        if (shell.converter() && !converterSpy_) {
            converterSpy_ = true;
            QObject::connect(shell.converter(), &ToolWindow::unloaded,
                             [this] { ++converterUnloads; });
        }
    }

private:
    bool calendarSpy_ = false;
    bool converterSpy_ = false;
};

} // namespace moq::test
