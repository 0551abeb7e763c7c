#pragma once

#include <QString>
#include <QStringList>

#include "report/reportrequest.h"

namespace stavon {

// What File > Report... remembers between reports, in the settings under "Report/": the words
// of the title block, the result sets left out (by their names, so that a set the beam gains
// later is shown) and the paper.
struct ReportSettings {
    QString title = QStringLiteral("Beam calculation");
    QString project;
    QString engineer;
    QStringList leftOut;  // "ULS 2", "Envelope SLS": names of result sets not shown
    ReportPaper paper = ReportPaper::FromLocale;
};

ReportSettings LoadReportSettings();
void SaveReportSettings(const ReportSettings& settings);

}  // namespace stavon
