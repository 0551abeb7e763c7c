#pragma once

#include <cmath>

namespace stavon {

// Largest magnitude a device coordinate may take. Model values scaled to the picture can be
// arbitrarily large, infinite or NaN (hostile files, E or I of zero); converting such a
// double to int is undefined, so every conversion goes through TruncToDevice, which
// truncates toward zero like a C cast and saturates at this bound (NaN becomes 0).
inline constexpr int kDeviceCoordLimit = 1 << 24;

inline int TruncToDevice(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= kDeviceCoordLimit) return kDeviceCoordLimit;
    if (v <= -kDeviceCoordLimit) return -kDeviceCoordLimit;
    return static_cast<int>(v);
}

// Sum of two device coordinates, saturated to the same bound.
inline int AddDevice(int a, int b)
{
    long long s = static_cast<long long>(a) + b;
    if (s > kDeviceCoordLimit) return kDeviceCoordLimit;
    if (s < -kDeviceCoordLimit) return -kDeviceCoordLimit;
    return static_cast<int>(s);
}

}  // namespace stavon
