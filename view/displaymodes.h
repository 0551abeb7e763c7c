#pragma once

namespace stavon {

// What a beam window shows. Each window keeps its own modes; they are not stored in the file.
struct DisplayModes {
    bool m_showBeam = true;
    bool m_showShearForce = false;
    bool m_showBendingMoment = true;
    bool m_showDisplacement = false;
    bool m_showValues = false;
    // A line under the beam with the places of its ends, supports, hinges and load ends.
    bool m_showDimensions = false;
    bool operator==(const DisplayModes&) const = default;
};

}  // namespace stavon
