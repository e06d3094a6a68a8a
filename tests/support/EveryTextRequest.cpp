// SPDX-License-Identifier: MIT
#include "support/EveryTextRequest.h"

#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace moq::test {
namespace {

struct Boundary {
    QAccessible::TextBoundaryType type;
    const char* name;
};

constexpr std::array<Boundary, 6> kBoundaries{{
    {QAccessible::CharBoundary, "char"},
    {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"},
    {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"},
    {QAccessible::NoBoundary, "none"},
}};

enum class Where { At, Before, After };

struct Answer {
    QString text;
    int start = -2;
    int end = -2;
};

Answer ask(const QAccessibleTextInterface& text, Where where, int offset,
           QAccessible::TextBoundaryType type) {
    Answer a;
    switch (where) {
    case Where::At:
        a.text = text.textAtOffset(offset, type, &a.start, &a.end);
        break;
    case Where::Before:
        a.text = text.textBeforeOffset(offset, type, &a.start, &a.end);
        break;
    case Where::After:
        a.text = text.textAfterOffset(offset, type, &a.start, &a.end);
        break;
    }
    return a;
}

// What is wrong with the answer, or nothing.
std::string fault(const QString& whole, Where where, int offset, QAccessible::TextBoundaryType type,
                  const Answer& a, EveryTextRequest::Rules rules) {
    const int size = static_cast<int>(whole.size());
    if (a.start == -1 || a.end == -1) {
        return a.start == a.end && a.text.isEmpty() ? std::string() : "no piece, yet not empty";
    }
    if (a.start < 0 || a.start > a.end || a.end > size) {
        return "offsets outside the text";
    }
    if (a.text != whole.mid(a.start, a.end - a.start)) {
        return "not the text between its offsets";
    }
    const int asked = offset == -1 ? size : offset;
    if (rules == EveryTextRequest::Rules::PieceOfTheText || asked < 0 || asked > size) {
        return std::string();
    }
    switch (where) {
    case Where::At:
        if (asked < size && !(a.start <= asked && asked < a.end)) {
            return "does not hold the offset";
        }
        if (type == QAccessible::NoBoundary && (a.start != 0 || a.end != size)) {
            return "not the whole text";
        }
        break;
    case Where::Before:
        if (a.end > asked || a.text.isEmpty()) {
            return "not before the offset";
        }
        break;
    case Where::After:
        if (a.start < asked || a.text.isEmpty()) {
            return "not after the offset";
        }
        break;
    }
    return std::string();
}

const char* nameOf(Where where) {
    switch (where) {
    case Where::At:
        return "textAtOffset";
    case Where::Before:
        return "textBeforeOffset";
    case Where::After:
        return "textAfterOffset";
    }
    return "";
}

} // namespace

EveryTextRequest::EveryTextRequest(std::chrono::milliseconds limit)
    : limit_(limit), watchdog_([this] { watch(); }) {}

EveryTextRequest::~EveryTextRequest() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    watchdog_.join();
}

void EveryTextRequest::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (request_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const long long serial = serial_;
        if (!changed_.wait_for(lock, limit_, [&] { return stopping_ || serial_ != serial; })) {
            std::fprintf(stderr, "no answer within %lld ms: %s\n",
                         static_cast<long long>(limit_.count()), request_.c_str());
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE); // the thread asking will never come back
        }
    }
}

void EveryTextRequest::arm(std::string request) {
    {
        std::lock_guard lock(mutex_);
        request_ = std::move(request);
        ++serial_;
    }
    changed_.notify_all();
}

void EveryTextRequest::disarm() {
    {
        std::lock_guard lock(mutex_);
        request_.clear();
        ++serial_;
    }
    changed_.notify_all();
}

std::vector<std::string> EveryTextRequest::wrongAnswers(QObject* widget, Rules rules) {
    std::vector<std::string> wrong;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    if (!text) {
        wrong.push_back("no text interface");
        return wrong;
    }
    const QString whole = text->text(0, text->characterCount());
    const int size = static_cast<int>(whole.size());
    for (const Boundary& boundary : kBoundaries) {
        for (int offset = -1; offset <= size + 1; ++offset) {
            for (const Where where : {Where::At, Where::Before, Where::After}) {
                const std::string request = std::string(nameOf(where)) + "(" +
                                            std::to_string(offset) + ", " + boundary.name +
                                            ") of \"" + whole.toStdString() + "\"";
                arm(request);
                const Answer answer = ask(*text, where, offset, boundary.type);
                disarm();
                const std::string why = fault(whole, where, offset, boundary.type, answer, rules);
                if (!why.empty()) {
                    wrong.push_back(request + ": \"" + answer.text.toStdString() + "\" " +
                                    std::to_string(answer.start) + "-" +
                                    std::to_string(answer.end) + ", " + why);
                }
            }
        }
    }
    return wrong;
}

} // namespace moq::test
