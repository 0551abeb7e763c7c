#pragma once

#include "view/objectdialogs.h"

namespace stavon {

// The data-entry dialogs and the error message of the program, for the beam windows'
// editing. Stateless: one instance serves every window.
class AppObjectDialogs : public ObjectDialogs {
public:
    static AppObjectDialogs& Instance();

    bool AskFixedSupport(QWidget* owner, int* leftEnd) override;
    bool AskSupportPosition(QWidget* owner, bool roller, double* position) override;
    bool AskPointLoad(QWidget* owner, double* position, double* value) override;
    bool AskDistributedLoad(QWidget* owner, double* position, double* value, double* length) override;
    bool AskVaryingLoad(QWidget* owner, double beamLength, double* position, double* length, double* startValue,
                        double* endValue) override;
    bool AskPointMoment(QWidget* owner, double beamLength, double* position, double* value) override;
    bool AskHinge(QWidget* owner, double beamLength, double* position) override;
    bool AskSpringSupport(QWidget* owner, double beamLength, double* position, double* stiffness,
                          double* rotationalStiffness) override;
    void Refuse(QWidget* owner, const QString& message) override;
};

}  // namespace stavon
