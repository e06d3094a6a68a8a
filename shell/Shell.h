// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace moq {

class Clock;
class Form1;
class Form2;
class HelpWindow;
class ToolWindow;

// Holds the two tool windows of the process, one shown at a time: start,
// switching, the end of the program, help and the version box. The windows
// ask for these by signal; the shell makes them and connects them.
class Shell : public QObject {
    Q_OBJECT

public:
    explicit Shell(const Clock& clock, QObject* parent = nullptr);
    ~Shell() override;

    // Loads and shows the calendar, the start window.
    void start();

    Form1* calendar() const { return calendar_.get(); }
    Form2* converter() const { return converter_.get(); }
    HelpWindow* help() const { return help_.get(); }

    void showConverter(); // the calendar's ザビロ
    void showCalendar();  // the converter's ポムリ
    void end();           // END and 終了: no window's unload step runs
    void openHelp();
    void showVersion(QWidget* parent, const QString& windowName);

    // Where the help file is looked for, in order.
    void setHelpFileCandidates(const QStringList& paths) { helpFiles_ = paths; }

signals:
    // The program is over; main leaves the event loop.
    void ended();

private:
    Form1& loadCalendar();
    Form2& loadConverter();
    void connectRequests(ToolWindow& window);
    void formUnloaded(const ToolWindow& window);

    const Clock& clock_;
    std::unique_ptr<Form1> calendar_;  // loaded at start, or on return from the converter
    std::unique_ptr<Form2> converter_; // loaded when first asked for
    std::unique_ptr<HelpWindow> help_; // opened by the first F1
    QStringList helpFiles_;            // where MOQ.hlp is looked for, in order
    bool ended_ = false;
};

} // namespace moq
