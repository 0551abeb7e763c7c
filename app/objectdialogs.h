#pragma once

#include "view/objectdialogs.h"

namespace stavon {

// The data-entry dialogs of the program, for the beam windows' editing. Stateless: one
// instance serves every window.
class AppObjectDialogs : public ObjectDialogs {
public:
    static AppObjectDialogs& Instance();

    bool AskObject(QWidget* owner, const KindDescription& kind, double beamLength, std::vector<double>* values,
                   const Check& check, LoadCaseChoice* loadCase) override;
};

}  // namespace stavon
