#pragma once
#include <gtest/gtest.h>

#include <cstddef>

namespace show {

// Checks a table of cases in one loop: for every row, what `got(row)` returns is compared with
// the row's `expected`, and a mismatch names the row (its place and `label(row)`) and shows what
// was expected and what was got.
template <typename Row, std::size_t N, typename Label, typename Got>
void checkTable(const Row (&rows)[N], Label label, Got got) {
    for (std::size_t i = 0; i < N; ++i) {
        const Row& row = rows[i];
        const auto value = got(row);
        EXPECT_EQ(row.expected, value) << "row " << i + 1 << " of " << N << ": " << label(row);
    }
}

}  // namespace show
