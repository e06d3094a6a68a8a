// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

class QTextDocument;

namespace moq {

// A link of the help's page: its text's span and where it leads.
struct HelpLink {
    int start = -1;
    int end = -1;
    QString href;
};

// The page's links in reading order, each once, also where one is written
// in several formats.
std::vector<HelpLink> linksOf(const QTextDocument& document);

// The position of the anchor named `name`, or -1.
int anchorPosition(const QTextDocument& document, const QString& name);

} // namespace moq
