// SPDX-License-Identifier: MIT
// What the calendar asks of the program, read from its signals: a window on
// its own, with nothing connected.
#include "CalendarWindowFixture.h"

#include <QMenuBar>
#include <QSignalSpy>

#include <ostream>

namespace moq::test {
namespace {

// One command and how often each signal must be emitted for it. The zeros matter as much as the
// ones, since they show that nothing else is asked for. `act` is a plain function pointer, so its
// lambdas capture nothing and get the form as their argument.
struct RequestCase {
    const char* name;
    void (*act)(Form1& form);
    int converter, end, help, version, unloaded;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // bytes.
    friend void PrintTo(const RequestCase& row, std::ostream* os) { *os << row.name; }
};

// Returns void because ASSERT_NE needs that. A missing action fails the test but leaves only this
// helper, before the null pointer is used.
void trigger(Form1& form, const char* action) {
    QAction* entry = form.menuBar()->findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(entry, nullptr) << action;
    entry->trigger();
}

// clang-format off
const RequestCase kRequests[] = {
    // name             act                                                              conv end help ver unload
    {"Zabiro",          [](Form1& f) { trigger(f, "henmenu"); },                           1,  0,  0,   0,  0},
    {"EndMenu",         [](Form1& f) { trigger(f, "endmenu"); },                           0,  1,  0,   0,  0},
    {"ExitButton",      [](Form1& f) { QTest::mouseClick(f.findChild<QPushButton*>(
                                           QStringLiteral("Command1")), Qt::LeftButton); }, 0,  1,  0,   0,  0},
    {"F1",              [](Form1& f) { QTest::keyClick(f.monthButton(3), Qt::Key_F1); },  0,  0,  1,   0,  0},
    {"IndexMenuSendsF1",[](Form1& f) { trigger(f, "indexmenu");
                                       // Delivers events the command has posted, so that a request
                                       // they cause is counted before the spies are read.
                                       QCoreApplication::processEvents(); },              0,  0,  1,   0,  0},
    {"VersionMenu",     [](Form1& f) { trigger(f, "vermenu"); },                           0,  0,  0,   1,  0},
    {"CloseTwice",      [](Form1& f) { f.close(); f.close(); },                            0,  0,  0,   0,  1},
};
// clang-format on

class Form1Requests : public CalendarWindow, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(Form1Requests, AsksForWhatOnlyTheProgramDoes) {
    const RequestCase& c = GetParam();
    startOn(2000, 2, 19);
    // The spies are attached after start-up and before the action, so they count only what the
    // action causes.
    QSignalSpy converter(form, &Form1::converterRequested);
    QSignalSpy end(form, &ToolWindow::endRequested);
    QSignalSpy help(form, &ToolWindow::helpRequested);
    QSignalSpy version(form, &ToolWindow::versionRequested);
    QSignalSpy unloaded(form, &ToolWindow::unloaded);

    c.act(*form);

    EXPECT_EQ(converter.count(), c.converter);
    EXPECT_EQ(end.count(), c.end);
    EXPECT_EQ(help.count(), c.help);
    // A wrong count must stop the test: at(0) below reads the first emission, which has to exist.
    ASSERT_EQ(version.count(), c.version);
    if (c.version != 0) {
        EXPECT_EQ(version.at(0).at(0).toString(), QStringLiteral("MOQ-ポムリ-"));
    }
    EXPECT_EQ(unloaded.count(), c.unloaded);
}

INSTANTIATE_TEST_SUITE_P(Commands, Form1Requests, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace moq::test
