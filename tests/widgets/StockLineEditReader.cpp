// SPDX-License-Identifier: MIT
// A line edit read through Qt's own accessible interface, none of ours: the
// canaries of QtFaultsTest run it in a child process, as a request of Qt's
// own may never return.
// Usage: stock_line_edit_reader TEXT REQUEST OFFSET, where REQUEST is
//   word        the word at OFFSET: its start and end offsets
//   attributes  the run of attributes at OFFSET: its start and end offsets
//   rect        the character at OFFSET in a box too narrow for the text,
//               with the caret at the end: the character's rectangle and the
//               box's, x y width height each, on the screen
//   read_only   a read-only box's states editable and readOnly, 0 or 1
// Prints "asking" once the request is about to be made, then the answer.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void print(const QRect& rect) {
    std::printf(" %d %d %d %d", rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TEXT word|attributes|rect|read_only OFFSET\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* request = argv[2];
    const int offset = std::atoi(argv[3]);
    QLineEdit edit;
    edit.setText(QString::fromUtf8(argv[1]));
    if (std::strcmp(request, "rect") == 0) {
        edit.setFixedWidth(60);
        edit.setCursorPosition(static_cast<int>(edit.text().size()));
    }
    edit.setReadOnly(std::strcmp(request, "read_only") == 0);
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit)) {
        std::fprintf(stderr, "not shown\n");
        return 1;
    }
    edit.repaint(); // the box scrolls to its caret as it paints
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    if (!text) {
        std::fprintf(stderr, "no text interface\n");
        return 1;
    }
    std::printf("asking\n");
    std::fflush(stdout);
    int start = -2;
    int end = -2;
    if (std::strcmp(request, "word") == 0) {
        text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
        std::printf("%d %d", start, end);
    } else if (std::strcmp(request, "attributes") == 0) {
        text->attributes(offset, &start, &end);
        std::printf("%d %d", start, end);
    } else if (std::strcmp(request, "rect") == 0) {
        print(text->characterRect(offset));
        print(QRect(edit.mapToGlobal(QPoint(0, 0)), edit.size()));
    } else {
        const QAccessible::State state = iface->state();
        std::printf("%d %d", state.editable ? 1 : 0, state.readOnly ? 1 : 0);
    }
    std::printf("\n");
    return 0;
}
