#pragma once

class QString;
class QWidget;

namespace stavon {

// The questions the editing of a beam window asks the user: the data-entry dialogs of the
// objects and the message for a refused input. The shell supplies them; each dialog shows
// the values it is given and, on OK, returns true with the values the user entered.
class ObjectDialogs {
public:
    virtual ~ObjectDialogs() = default;

    // leftEnd: 1 for the left end, 0 for the right end.
    virtual bool AskFixedSupport(QWidget* owner, int* leftEnd) = 0;
    // roller: the roller support's dialog, else the hinged support's. Position in m.
    virtual bool AskSupportPosition(QWidget* owner, bool roller, double* position) = 0;
    virtual bool AskPointLoad(QWidget* owner, double* position, double* value) = 0;
    virtual bool AskDistributedLoad(QWidget* owner, double* position, double* value, double* length) = 0;
    // The later objects' dialogs check their values against the rules an object has alone
    // (on a beam of beamLength m) and keep the dialog open until they hold. Positions and
    // lengths in m, loads in kN/m, moments in kNm, stiffnesses in kN/m and kNm/rad.
    virtual bool AskVaryingLoad(QWidget* owner, double beamLength, double* position, double* length,
                                double* startValue, double* endValue) = 0;
    virtual bool AskPointMoment(QWidget* owner, double beamLength, double* position, double* value) = 0;
    virtual bool AskHinge(QWidget* owner, double beamLength, double* position) = 0;
    virtual bool AskSpringSupport(QWidget* owner, double beamLength, double* position, double* stiffness,
                                  double* rotationalStiffness) = 0;
    // A refused input: caption "Error", stop icon, OK.
    virtual void Refuse(QWidget* owner, const QString& message) = 0;
};

}  // namespace stavon
