// SPDX-License-Identifier: MIT
#include "shell/HelpLinks.h"

#include <QTextBlock>
#include <QTextDocument>

namespace moq {

std::vector<HelpLink> linksOf(const QTextDocument& document) {
    std::vector<HelpLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty()) {
                continue;
            }
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (!links.empty() && links.back().end == start &&
                links.back().href == format.anchorHref()) {
                links.back().end = end; // one link in several formats
            } else {
                links.push_back({start, end, format.anchorHref()});
            }
        }
    }
    return links;
}

int anchorPosition(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                return it.fragment().position();
            }
        }
    }
    return -1;
}

} // namespace moq
