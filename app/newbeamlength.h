#pragma once

#include "document/unit.h"

namespace stavon {

// The length New Beam proposes, in m: the new beam's 10 m where lengths are shown in
// metres, and in another unit that length rounded there to one significant digit (30 ft,
// 400 in, 10000 mm), held as reading that round number in that unit gives it, so that
// accepting the proposal makes a beam of exactly the length shown.
double NewBeamLengthProposal(const Unit& shown);

// A positive number rounded to one significant digit (32.8 to 30, 0.328 to 0.3).
double OneSignificantDigit(double positive);

}  // namespace stavon
