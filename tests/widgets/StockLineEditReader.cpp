// SPDX-License-Identifier: MIT
// A line edit read through Qt's own accessible interface, none of ours: the
// canaries of QtFaultsTest run it in a child process, as a request of Qt's
// own may never return.
// Usage: stock_line_edit_reader TEXT word|attributes OFFSET
// Prints "asking" once the request is about to be made, then the answer's
// start and end offsets.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TEXT word|attributes OFFSET\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setText(QString::fromUtf8(argv[1]));
    edit.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    if (!text) {
        std::fprintf(stderr, "no text interface\n");
        return 1;
    }
    const int offset = std::atoi(argv[3]);
    std::printf("asking\n");
    std::fflush(stdout);
    int start = -2;
    int end = -2;
    if (std::strcmp(argv[2], "word") == 0) {
        text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
    } else {
        text->attributes(offset, &start, &end);
    }
    std::printf("%d %d\n", start, end);
    return 0;
}
