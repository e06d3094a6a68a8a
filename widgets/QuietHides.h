// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;

namespace moq {

// A widget that hides hides every visible widget under it, and Qt tells a
// screen reader so for each of them: hiding the calendar frame told it 63
// times. Only the topmost is told; the showing again is told for each, so
// that what a reader looked up meanwhile is corrected.
//
// Qt has no public way to hold an update back, so while Qt hides a widget's
// children, and only then, our handler sits in Qt's update handler slot
// (QAccessible::installUpdateHandler). It drops the children's hides and
// hands every other update on, once, to the handler it replaced. Outside
// that, the slot holds what it held, and each update goes Qt's own way.
class QuietHides : public QObject {
    Q_OBJECT

public:
    // Watches every widget's hide: one per application, its child.
    explicit QuietHides(QCoreApplication* app);
    ~QuietHides() override;
    QuietHides(const QuietHides&) = delete;
    QuietHides& operator=(const QuietHides&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void update(QAccessibleEvent* event);
    // Qt's slot as it was before the hide.
    void stepAside();
    void handOn(QAccessibleEvent* event);

    bool inSlot_ = false;
    QPointer<QWidget> hiding_;      // the topmost widget hiding, while its children hide
    QSet<const QObject*> children_; // those under it Qt has yet to tell of
    QAccessible::UpdateHandler replaced_ = nullptr;
};

// Where this Qt tells each child (qtFaults::hidesAreToldForEachChild), makes
// the application's QuietHides; call once it is made, however often.
void installQuietHides();

} // namespace moq
