// SPDX-License-Identifier: MIT
// What the converter asks of the program, read from its signals: a window
// on its own, with nothing connected.
#include "ConverterFixture.h"

#include <QMenuBar>
#include <QSignalSpy>

#include <ostream>

namespace moq::test {
namespace {

// Performs one user action on a lone converter window and counts the signals it sends. Each row
// holds the action as a plain function and the expected count of five signals, so a wrong extra
// request fails as surely as a missing one. The test attaches its spies, runs the action, then
// compares. PrintTo makes a failing row show its name.
struct RequestCase {
    const char* name;
    void (*act)(Form2& form);
    int calendar, end, help, version, unloaded;

    friend void PrintTo(const RequestCase& row, std::ostream* os) { *os << row.name; }
};

void trigger(Form2& form, const char* action) {
    QAction* entry = form.menuBar()->findChild<QAction*>(QString::fromLatin1(action));
    // A failed ASSERT leaves only this function; the test goes on and its counts are compared as
    // well.
    ASSERT_NE(entry, nullptr) << action;
    entry->trigger();
}

// clang-format off
const RequestCase kRequests[] = {
    // name             act                                                               cal end help ver unload
    {"Pomuri",          [](Form2& f) { trigger(f, "mainmenu"); },                            1,  0,  0,   0,  0},
    {"EndMenu",         [](Form2& f) { trigger(f, "endmenu"); },                             0,  1,  0,   0,  0},
    {"F1",              [](Form2& f) { QTest::keyClick(f.findChild<QWidget*>(
                                           QStringLiteral("Check1")), Qt::Key_F1); },        0,  0,  1,   0,  0},
    {"IndexMenuSendsF1",[](Form2& f) { trigger(f, "indexmenu");
                                       // Runs events still queued by the menu action, so that the
                                       // request is heard before the counts are read.
                                       QCoreApplication::processEvents(); },                0,  0,  1,   0,  0},
    {"VersionMenu",     [](Form2& f) { trigger(f, "vermenu"); },                             0,  0,  0,   1,  0},
    {"CloseTwice",      [](Form2& f) { f.close(); f.close(); },                              0,  0,  0,   0,  1},
};
// clang-format on

class Form2Requests : public ConverterFixture, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(Form2Requests, AsksForWhatOnlyTheProgramDoes) {
    const RequestCase& c = GetParam();
    // The spies must exist before the action, as they record only what is sent after they connect.
    QSignalSpy calendar(form, &Form2::calendarRequested);
    QSignalSpy end(form, &ToolWindow::endRequested);
    QSignalSpy help(form, &ToolWindow::helpRequested);
    QSignalSpy version(form, &ToolWindow::versionRequested);
    QSignalSpy unloaded(form, &ToolWindow::unloaded);

    c.act(*form);

    EXPECT_EQ(calendar.count(), c.calendar);
    EXPECT_EQ(end.count(), c.end);
    EXPECT_EQ(help.count(), c.help);
    // Stops here on a wrong count, because at(0) below needs a recorded signal.
    ASSERT_EQ(version.count(), c.version);
    if (c.version != 0) {
        EXPECT_EQ(version.at(0).at(0).toString(), QStringLiteral("MOQ-ザビロ-"));
    }
    // Two calls to close() in a row must still report a single unload.
    EXPECT_EQ(unloaded.count(), c.unloaded);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Commands, Form2Requests, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace moq::test
