/*
 * Finds the dialog for a kind of beam object in a table, runs it modally and hands back what was
 * entered. The table pairs each kind with an instance of Make, so the lookup needs no knowledge of
 * the concrete classes. AskObject loads values, check and case box before the dialog is shown, and
 * writes to the caller's data only after OK.
 */
#include "app/objectdialogs.h"

#include <memory>

#include "app/fixedsupportdialog.h"
#include "app/hingedialog.h"
#include "app/hingedsupportdialog.h"
#include "app/lineardistributedloaddialog.h"
#include "app/pointloaddialog.h"
#include "app/pointmomentdialog.h"
#include "app/rollersupportdialog.h"
#include "app/springsupportdialog.h"
#include "app/varyingdistributedloaddialog.h"
#include "document/kinddescription.h"
#include "view/commandids.h"

namespace stavon {

namespace {

// Gives the dialog classes one common function signature, so that a plain function pointer in the
// table can create any of them.
template <class Dialog>
std::unique_ptr<ObjectDialog> Make(QWidget* owner)
{
    return std::make_unique<Dialog>(owner);
}

// The dialog of each kind: one line per kind.
const struct {
    ObjectKind kind;
    std::unique_ptr<ObjectDialog> (*make)(QWidget* owner);
} kDialogs[] = {
    {ObjectKind::FixedSupport, &Make<FixedSupportDialog>},
    {ObjectKind::HingedSupport, &Make<HingedSupportDialog>},
    {ObjectKind::RollerSupport, &Make<RollerSupportDialog>},
    {ObjectKind::PointLoad, &Make<PointLoadDialog>},
    {ObjectKind::LinearDistributedLoad, &Make<LinearDistributedLoadDialog>},
    {ObjectKind::VaryingDistributedLoad, &Make<VaryingDistributedLoadDialog>},
    {ObjectKind::PointMoment, &Make<PointMomentDialog>},
    {ObjectKind::Hinge, &Make<HingeDialog>},
    {ObjectKind::SpringSupport, &Make<SpringSupportDialog>},
};

}  // namespace

AppObjectDialogs& AppObjectDialogs::Instance()
{
    // Created on the first call and shared by the later ones.
    static AppObjectDialogs dialogs;
    return dialogs;
}

bool AppObjectDialogs::AskObject(QWidget* owner, const KindDescription& kind, double beamLength,
                                 std::vector<double>* values, const Check& check, LoadCaseChoice* loadCase)
{
    for (const auto& entry : kDialogs) {
        if (entry.kind != kind.kind) continue;
        const std::unique_ptr<ObjectDialog> dialog = entry.make(owner);
        dialog->SetValues(*values, beamLength);
        dialog->SetCheck(check);
        if (loadCase != nullptr) dialog->AddCaseBox(loadCase->names, loadCase->index);
        // Leaving here keeps the caller's values and case index as they were.
        if (dialog->DoModal() != IDOK) return false;
        *values = dialog->Values();
        if (loadCase != nullptr) loadCase->index = dialog->ChosenCase();
        return true;
    }
    // A kind without a table entry ends like a cancelled dialog.
    return false;
}

}  // namespace stavon
