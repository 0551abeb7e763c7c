#include "app/unitsettings.h"

#include <QSettings>
#include <QString>

namespace stavon {

namespace {

const QString kKey = QStringLiteral("Units/Shown");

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

}  // namespace stavon
