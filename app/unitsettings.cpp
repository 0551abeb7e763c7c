/*
 * Keeps the shown units, as text, and the decimal comma, as a boolean, in QSettings between runs
 * of the program.
 */
#include "app/unitsettings.h"

#include <QSettings>
#include <QString>

namespace stavon {

namespace {

// Loading and saving share these keys; renaming one makes settings already stored under the old
// name go unread.
const QString kKey = QStringLiteral("Units/Shown");
const QString kDecimalCommaKey = QStringLiteral("Units/DecimalComma");

}  // namespace

UnitSystem LoadUnitSettings()
{
    const std::optional<UnitSystem> kept = UnitSystem::FromText(QSettings().value(kKey).toString().toStdString());
    return kept ? *kept : UnitSystem();
}

void SaveUnitSettings(const UnitSystem& units)
{
    QSettings().setValue(kKey, QString::fromStdString(units.Text()));
}

bool LoadDecimalCommaSetting()
{
    return QSettings().value(kDecimalCommaKey, false).toBool();
}

void SaveDecimalCommaSetting(bool comma)
{
    QSettings().setValue(kDecimalCommaKey, comma);
}

}  // namespace stavon
