/*
 * Keeps the report's choices in QSettings: loading starts from the defaults of ReportSettings and
 * overwrites them with what is stored, saving writes the same five keys back.
 */
#include "app/reportsettings.h"

#include <QSettings>

namespace stavon {

namespace {

// The texts for A4 and Letter must match those LoadReportSettings compares with; a paper without a
// branch there comes back as FromLocale.
const char* PaperKey(ReportPaper paper)
{
    switch (paper) {
    case ReportPaper::A4: return "A4";
    case ReportPaper::Letter: return "Letter";
    case ReportPaper::FromLocale: break;
    }
    return "locale";
}

}  // namespace

ReportSettings LoadReportSettings()
{
    const QSettings settings;
    ReportSettings kept;
    // Falls back to the default title only while the key is missing.
    kept.title = settings.value(QStringLiteral("Report/Title"), kept.title).toString();
    kept.project = settings.value(QStringLiteral("Report/Project")).toString();
    kept.engineer = settings.value(QStringLiteral("Report/Engineer")).toString();
    kept.leftOut = settings.value(QStringLiteral("Report/LeftOutSets")).toStringList();
    const QString paper = settings.value(QStringLiteral("Report/Paper")).toString();
    // "locale", a missing key and an unknown text match neither branch and leave FromLocale.
    if (paper == QLatin1String("A4")) kept.paper = ReportPaper::A4;
    else if (paper == QLatin1String("Letter")) kept.paper = ReportPaper::Letter;
    return kept;
}

void SaveReportSettings(const ReportSettings& kept)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Report/Title"), kept.title);
    settings.setValue(QStringLiteral("Report/Project"), kept.project);
    settings.setValue(QStringLiteral("Report/Engineer"), kept.engineer);
    settings.setValue(QStringLiteral("Report/LeftOutSets"), kept.leftOut);
    settings.setValue(QStringLiteral("Report/Paper"), QString::fromLatin1(PaperKey(kept.paper)));
}

}  // namespace stavon
