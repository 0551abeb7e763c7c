#pragma once

#include <cstddef>
#include <vector>

#include "document/loadcases.h"

namespace stavon {

// The combination rows that the Combinations dialog's generators write for the beam's cases.

// EN 1990, 6.10, STR, and the characteristic SLS: for each variable case i in turn as the
// leading one, "ULS i" (every permanent case 1.35, case i 1.5, every other variable case
// 1.5 psi0), "ULS i (G favourable)" (every permanent case 1.00, the same variable factors) and
// "SLS i" (every permanent case 1.0, case i 1.0, every other variable case psi0); i is the
// case's name. psi0[k] is the combination factor of cases[k] (0.7 where not given).
std::vector<Combination> Eurocode1990Combinations(const std::vector<LoadCase>& cases, const std::vector<double>& psi0);

// ASCE 7 strength design: "1.4D" (every permanent case 1.4, nothing else) and "1.2D + 1.6L"
// (every permanent case 1.2, the case at index live 1.6, every other variable case 0.5).
std::vector<Combination> Asce7Combinations(const std::vector<LoadCase>& cases, std::size_t live);

}  // namespace stavon
