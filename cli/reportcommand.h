#pragma once

namespace stavon {

// stavon-cli report FILE OUT.pdf|OUT.html [--units PRESET] [--case NAME]... [--combination
// NAME]... [--envelope ULS|SLS]... [--title TEXT] [--project TEXT] [--engineer TEXT]
// [--paper A4|Letter] [--span-limit N] [--overhang-limit N] (the deflection limits L/N, by
// default 300 and 150). argv[0] is the word "report". Returns the exit status: 0 done, 1
// wrong usage (an unknown result set included), 2 the input cannot be read or the report
// cannot be written, 3 the report was written but the beam cannot be analysed (it says so
// and shows no curves). Defined only in builds with the Qt parts (cli/report.cmake).
int RunReportCommand(int argc, char** argv);

}  // namespace stavon
