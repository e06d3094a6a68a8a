// SPDX-License-Identifier: MIT
// Prints the help file the help window would open when run from where this
// program lies, so a test can copy it into an installed tree and ask there.
#include "shell/HelpFile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QByteArray found = moq::findHelpFile(moq::helpFileCandidates()).toUtf8();
    std::fputs(found.constData(), stdout);
    return found.isEmpty() ? 1 : 0;
}
