/*
 * Reads and writes the two deflection limits in the application's QSettings, checking them on
 * reading only, so a caller must check limits before saving them.
 */
#include "app/deflectionlimitsettings.h"

#include <cmath>

#include <QSettings>
#include <QString>

namespace stavon {

namespace {

const QString kSpanKey = QStringLiteral("Report/DeflectionLimitSpan");
const QString kOverhangKey = QStringLiteral("Report/DeflectionLimitOverhang");

double Kept(const QSettings& settings, const QString& key, double fallback)
{
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    return ok && std::isfinite(value) && value > 0.0 ? value : fallback;
}

}  // namespace

DeflectionLimits LoadDeflectionLimits()
{
    const QSettings settings;
    const DeflectionLimits defaults;
    return {Kept(settings, kSpanKey, defaults.span), Kept(settings, kOverhangKey, defaults.overhang)};
}

void SaveDeflectionLimits(const DeflectionLimits& limits)
{
    QSettings settings;
    settings.setValue(kSpanKey, limits.span);
    settings.setValue(kOverhangKey, limits.overhang);
}

}  // namespace stavon
