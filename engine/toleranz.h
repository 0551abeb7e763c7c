#pragma once

namespace stavon {

// Positions along the beam closer than this (m) count as the same place.
inline constexpr double kLageToleranz = 1e-6;

}  // namespace stavon
