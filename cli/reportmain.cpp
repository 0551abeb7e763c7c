// stavon-report FILE OUT.pdf|OUT.html [options]: the calculation report. It needs the Qt
// parts (pictures, PDF); they live in this program of their own so that stavon-cli starts
// without loading any GUI library. stavon-cli report runs this program.
#include "cli/reportcommand.h"

int main(int argc, char** argv)
{
    // argv[0] stands where RunReportCommand expects the command word.
    return stavon::RunReportCommand(argc, argv);
}
