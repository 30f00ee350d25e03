#pragma once

#include <cstdint>

// Whose table a grid shows: one kind per method (in the order of the table of
// methods, runs/Method_Table.h) and the comparison.
enum class Table_Kind : std::uint8_t { RK, Adams, Adams_PK, Eiler, Benchmark };
