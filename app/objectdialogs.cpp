#include "app/objectdialogs.h"

#include <memory>

#include <QString>

#include "app/fixedsupportdialog.h"
#include "app/hingedsupportdialog.h"
#include "app/lineardistributedloaddialog.h"
#include "app/messagebox.h"
#include "app/pointloaddialog.h"
#include "app/rollersupportdialog.h"
#include "view/commandids.h"

namespace stavon {

AppObjectDialogs& AppObjectDialogs::Instance()
{
    static AppObjectDialogs dialogs;
    return dialogs;
}

bool AppObjectDialogs::AskFixedSupport(QWidget* owner, int* leftEnd)
{
    FixedSupportDialog dialog(owner);
    dialog.m_leftEnd = *leftEnd;
    if (dialog.DoModal() != IDOK) return false;
    *leftEnd = dialog.m_leftEnd;
    return true;
}

bool AppObjectDialogs::AskSupportPosition(QWidget* owner, bool roller, double* position)
{
    std::unique_ptr<SupportPositionDialog> dialog;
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
    if (dialog.DoModal() != IDOK) return false;
    *position = dialog.m_loadPosition;
    *value = dialog.m_loadValue;
    return true;
}

bool AppObjectDialogs::AskDistributedLoad(QWidget* owner, double* position, double* value, double* length)
{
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

void AppObjectDialogs::Refuse(QWidget* owner, const QString& message)
{
    ErrorMessageBox(owner, message);
}

}  // namespace stavon
