#pragma once

namespace stavon::test {

// A JSON beam of three spans of 6 m: G 10 kN/m over the whole beam, Q 10 kN/m patterned, W a
// point load at mid-beam; two ULS combinations and one SLS.
inline constexpr const char* kThreeSpans = R"({
  "format": "stavon-beam", "version": 1,
  "length": 18, "elasticity": 2.1e+08, "inertia": 8.36e-05,
  "cases": [{"name": "G", "action": "permanent"}, {"name": "Q", "action": "variable", "pattern": true}, {"name": "W", "action": "variable", "pattern": false}],
  "combinations": [{"name": "ULS 1", "state": "ULS", "factors": {"G": 1.35, "Q": 1.5}}, {"name": "ULS 2", "state": "ULS", "factors": {"G": 1, "W": 1.5}}, {"name": "G+W", "state": "SLS", "factors": {"G": 1, "W": 1}}],
  "objects": [
    {"kind": "HingedSupport", "position": 0},
    {"kind": "RollerSupport", "position": 6},
    {"kind": "RollerSupport", "position": 12},
    {"kind": "RollerSupport", "position": 18},
    {"kind": "LinearDistributedLoad", "position": 0, "value": 10, "length": 18, "case": "G"},
    {"kind": "LinearDistributedLoad", "position": 0, "value": 10, "length": 18, "case": "Q"},
    {"kind": "PointLoad", "position": 9, "value": 20, "case": "W"}
  ]
}
)";

}  // namespace stavon::test
