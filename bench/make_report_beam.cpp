// Writes the report benchmark's beam (bench/reportbeam.h) for the whole-process measurement:
//   make_report_beam OUT.stv|OUT.json
#include <iostream>
#include <string>

#include "bench/reportbeam.h"
#include "document/beamfiletype.h"

int main(int argc, char** argv)
{
    using namespace stavon;
    if (argc != 2) {
        std::cerr << "usage: make_report_beam OUT.stv|OUT.json\n";
        return 1;
    }
    const auto document = bench::BuildReportBeam();
    std::string error;
    if (!document->Save(argv[1], BeamFileTypeForName(argv[1]), &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    return 0;
}
