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
    void Refuse(QWidget* owner, const QString& message) override;
};

}  // namespace stavon
