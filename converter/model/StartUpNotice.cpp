// SPDX-License-Identifier: MIT
#include "converter/model/StartUpNotice.h"

namespace moq {

// Returns the fixed opening text, written as adjacent literals that join into one string.
std::string startUpNoticeText() {
    return "履歴を表示出来るのは\r\n"
           "1947(昭和22年)～2000(平成12年)\r\n"
           "までです。\r\n"
           "早生まれの方は\r\n"
           "お生まれになった前年をご覧下さい\r\n";
}

} // namespace moq
