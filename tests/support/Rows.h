// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

// Tables of cases: each row has a `name`, which is the test's name and what
// GoogleTest prints for the row when the test fails.
namespace moq::test {

template <typename Row>
concept NamedRow = std::is_convertible_v<decltype(Row::name), std::string_view>;

// GoogleTest looks for PrintTo in the namespace of the row's type: a file of
// rows in an unnamed namespace says `using moq::test::PrintTo;` there.
template <NamedRow Row> void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// A row's name; a combination of rows (::testing::Combine) joins its rows'
// names with "_", and a plain text names itself.
template <typename Param> std::string rowNameOf(const Param& param) {
    if constexpr (NamedRow<Param>) {
        return std::string(param.name);
    } else if constexpr (std::is_convertible_v<const Param&, std::string_view>) {
        return std::string(std::string_view(param));
    } else {
        return std::apply(
            [](const auto&... rows) {
                std::string name;
                ((name += (name.empty() ? "" : "_") + rowNameOf(rows)), ...);
                return name;
            },
            param);
    }
}

// The last argument of INSTANTIATE_TEST_SUITE_P for every table.
inline constexpr auto rowName = [](const auto& info) { return rowNameOf(info.param); };

} // namespace moq::test
