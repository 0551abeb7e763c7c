/*
 * Runs the data-entry dialogs for the beam windows. Each Ask method follows one pattern: copy the
 * caller's values into a fresh dialog, run it modally, and copy the results back only on OK. The
 * pointers serve as both input and output, so they must be valid and hold starting values. The
 * beam length goes in only, for the dialogs that take one.
 */
#include "app/objectdialogs.h"

#include <memory>

#include <QString>

#include "app/fixedsupportdialog.h"
#include "app/hingedialog.h"
#include "app/hingedsupportdialog.h"
#include "app/lineardistributedloaddialog.h"
#include "app/messagebox.h"
#include "app/pointloaddialog.h"
#include "app/pointmomentdialog.h"
#include "app/rollersupportdialog.h"
#include "app/springsupportdialog.h"
#include "app/varyingdistributedloaddialog.h"
#include "view/commandids.h"

namespace stavon {

AppObjectDialogs& AppObjectDialogs::Instance()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // but must not delete it.
    static AppObjectDialogs dialogs;
    return dialogs;
}

bool AppObjectDialogs::AskFixedSupport(QWidget* owner, int* leftEnd)
{
    FixedSupportDialog dialog(owner);
    dialog.m_leftEnd = *leftEnd;
    // Leaving here on cancel keeps *leftEnd as it was, although a click may already have changed
    // the dialog's own member.
    if (dialog.DoModal() != IDOK) return false;
    *leftEnd = dialog.m_leftEnd;
    return true;
}

bool AppObjectDialogs::AskSupportPosition(QWidget* owner, bool roller, double* position)
{
    std::unique_ptr<SupportPositionDialog> dialog;
    // Both kinds share the base class that holds the position, so only the construction differs
    // and the rest of the method serves either.
    if (roller) dialog = std::make_unique<RollerSupportDialog>(owner);
    else dialog = std::make_unique<HingedSupportDialog>(owner);
    dialog->m_supportPosition = *position;
    if (dialog->DoModal() != IDOK) return false;
    *position = dialog->m_supportPosition;
    return true;
}

bool AppObjectDialogs::AskPointLoad(QWidget* owner, double* position, double* value)
{
    PointLoadDialog dialog(owner);
    dialog.m_loadPosition = *position;
    dialog.m_loadValue = *value;
    // A failed exchange may have changed one member and not the other. Copying only after OK keeps
    // such a half-read pair from the caller.
    if (dialog.DoModal() != IDOK) return false;
    *position = dialog.m_loadPosition;
    *value = dialog.m_loadValue;
    return true;
}

bool AppObjectDialogs::AskDistributedLoad(QWidget* owner, double* position, double* value, double* length)
{
    // The order here is position, value, length, while AskVaryingLoad takes the length before the
    // values. All are double pointers, so the compiler does not notice a swap.
    LinearDistributedLoadDialog dialog(owner);
    dialog.m_loadPosition = *position;
    dialog.m_loadValue = *value;
    dialog.m_loadLength = *length;
    if (dialog.DoModal() != IDOK) return false;
    *position = dialog.m_loadPosition;
    *value = dialog.m_loadValue;
    *length = dialog.m_loadLength;
    return true;
}

bool AppObjectDialogs::AskVaryingLoad(QWidget* owner, double beamLength, double* position, double* length,
                                      double* startValue, double* endValue)
{
    VaryingDistributedLoadDialog dialog(owner);
    // Set before DoModal, like the values to edit, because the dialog object starts with its own
    // defaults and knows nothing of the beam.
    dialog.m_beamLength = beamLength;
    dialog.m_loadPosition = *position;
    dialog.m_loadLength = *length;
    dialog.m_startValue = *startValue;
    dialog.m_endValue = *endValue;
    if (dialog.DoModal() != IDOK) return false;
    *position = dialog.m_loadPosition;
    *length = dialog.m_loadLength;
    *startValue = dialog.m_startValue;
    *endValue = dialog.m_endValue;
    return true;
}

bool AppObjectDialogs::AskPointMoment(QWidget* owner, double beamLength, double* position, double* value)
{
    PointMomentDialog dialog(owner);
    // An input only: the dialog's copy of the length is not handed back.
    dialog.m_beamLength = beamLength;
    dialog.m_momentPosition = *position;
    dialog.m_momentValue = *value;
    if (dialog.DoModal() != IDOK) return false;
    *position = dialog.m_momentPosition;
    *value = dialog.m_momentValue;
    return true;
}

bool AppObjectDialogs::AskHinge(QWidget* owner, double beamLength, double* position)
{
    HingeDialog dialog(owner);
    // The dialog's default length is 10 m. Without this line a hinge at 11 m on a 12 m beam would
    // be refused, since 10 - 11 is negative.
    dialog.m_beamLength = beamLength;
    dialog.m_hingePosition = *position;
    if (dialog.DoModal() != IDOK) return false;
    *position = dialog.m_hingePosition;
    return true;
}

bool AppObjectDialogs::AskSpringSupport(QWidget* owner, double beamLength, double* position, double* stiffness,
                                        double* rotationalStiffness)
{
    SpringSupportDialog dialog(owner);
    dialog.m_beamLength = beamLength;
    dialog.m_supportPosition = *position;
    // Both stiffnesses pass in and out unconverted, so the caller and the dialog must agree on
    // their units.
    dialog.m_stiffness = *stiffness;
    dialog.m_rotationalStiffness = *rotationalStiffness;
    if (dialog.DoModal() != IDOK) return false;
    *position = dialog.m_supportPosition;
    *stiffness = dialog.m_stiffness;
    *rotationalStiffness = dialog.m_rotationalStiffness;
    return true;
}

void AppObjectDialogs::Refuse(QWidget* owner, const QString& message)
{
    // Shows the "Error" box and returns once the user has closed it.
    ErrorMessageBox(owner, message);
}

}  // namespace stavon
