/*
 * Picks a command by the first argument and returns its status as the program's exit status. Each
 * command gets the argument list without the program name, so the command word stands where a
 * program name normally would. analyse and convert are also handed the streams they write to,
 * while render and report take only the arguments. The help and version texts are answered here,
 * and a command line that matches nothing gets the usage text and status 1. Words are compared
 * exactly, so "Render" is not render.
 */
#include <cstring>
#include <iostream>

#include "cli/analysecommand.h"
#include "cli/convertcommand.h"
#include "cli/renderprogram.h"

namespace {

// Shared by two paths: the help prints it first on standard output, and wrong usage prints it
// alone on standard error.
constexpr const char* kUsage =
    "usage: stavon-cli analyse FILE.stv [--json] [--pieces] [--at X,X,...] [--csv STEP]\n"
    "       stavon-cli render FILE.stv OUT.png|OUT.pdf|OUT.svg [--size WxH]"
    " [--show beam,shear,moment,displacement,values,dimensions] [--units NAME]\n"
    "       stavon-cli convert IN OUT.stv|OUT.json\n"
    "       stavon-cli report FILE OUT.pdf|OUT.html [--units PRESET] [--case NAME]..."
    " [--combination NAME]... [--envelope ULS|SLS]...\n"
    "       stavon-cli --help | --version\n";

// Opens with an empty line because it is printed straight after kUsage. A change to a command's
// options or exit statuses has to be carried over here by hand.
constexpr const char* kHelp =
    "\n"
    "Static analysis of one straight beam kept in a .stv or a JSON beam file (either type,\n"
    "known by its contents, wherever a FILE is read).\n"
    "\n"
    "analyse FILE.stv   the reactions and the extremes of the shear force, bending moment\n"
    "                   and displacement as a table rounded to 4 significant digits\n"
    "  --json           one JSON object instead, every number in full precision, with\n"
    "                   \"warnings\" where the results need care\n"
    "  --pieces         also the polynomial pieces of each curve\n"
    "  --at X,X,...     also the values at these positions (m)\n"
    "  --csv STEP       only the curves as CSV (full precision) at every multiple of STEP\n"
    "                   metres and on both sides of every piece boundary\n"
    "  --units NAME     the table and the CSV in kN-m (the default), N-mm, kip-ft or\n"
    "                   kip-in; --json always in the model's units (kN, m)\n"
    "render FILE.stv OUT  the window's picture as a PNG, PDF or SVG file\n"
    "  --size WxH       the picture's size in pixels (default 800x600)\n"
    "  --show LIST      what to draw, of beam,shear,moment,displacement,values,dimensions\n"
    "  --units NAME     the labels' units: default (the window's: m, kN, kNm, mm),\n"
    "                   kN-m, N-mm, kip-ft or kip-in\n"
    "convert IN OUT     the beam of IN written as the type OUT's name ends in: .stv or\n"
    "                   .json (an existing OUT stays as it was when this fails)\n"
    "report FILE OUT    the calculation report as a PDF or a self-contained HTML page\n"
    "                   (which carries the beam: analyse and convert read it back)\n"
    "  --units PRESET   kN-m (the default), N-mm, kip-ft or kip-in\n"
    "  --case NAME, --combination NAME, --envelope ULS|SLS\n"
    "                   the result sets shown, each option repeatable; without any,\n"
    "                   every case, combination and envelope\n"
    "  --title, --project, --engineer TEXT  the words of the title block\n"
    "  --paper A4|Letter  the PDF's paper (default: from the locale)\n"
    "  --span-limit N, --overhang-limit N  the deflection limits L/N (300, 150)\n"
    "--help             this text; \"stavon-cli analyse --help\" says more of analyse\n"
    "--version          the program's version\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  wrong usage, or the output could not be written\n"
    "  2  a file cannot be read or written; the message names the file and why\n"
    "  3  the beam cannot be analysed; the message says why\n";

}  // namespace

int main(int argc, char** argv)
{
    // The argc test comes first so that argv[1] is compared only when there is one. For
    // "stavon-cli analyse a.stv --json" argc is 4, and the command receives 3 arguments: analyse,
    // a.stv and --json.
    if (argc >= 2 && std::strcmp(argv[1], "analyse") == 0) {
        return stavon::RunAnalyseCommand(argc - 1, argv + 1, std::cout, std::cerr);
    }
    if (argc >= 2 && std::strcmp(argv[1], "convert") == 0) {
        return stavon::RunConvertCommand(argc - 1, argv + 1, std::cerr);
    }
    if (argc >= 2 && std::strcmp(argv[1], "render") == 0) {
        return stavon::RunRenderProgram(argc - 1, argv + 1);
    }
    if (argc >= 2 && std::strcmp(argv[1], "report") == 0) {
        return stavon::RunReportProgram(argc - 1, argv + 1);
    }
    // Counts only as the sole argument: "--help x" falls through to the usage error, and "analyse
    // --help" has already gone to analyse above.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage << kHelp;
        return std::cout.good() ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        // STAVON_VERSION has to be a macro holding a string literal, since it is joined to its
        // neighbours at compile time.
        std::cout << "stavon-cli " STAVON_VERSION "\n";
        return std::cout.good() ? 0 : 1;
    }
    // Reached without arguments, with an unknown first word, or with --help or --version followed
    // by more.
    std::cerr << kUsage;
    return 1;
}
