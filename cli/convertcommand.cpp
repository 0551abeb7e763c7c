/*
 * Turns the command line into one load and one save of a Document, choosing the output type by the
 * output's name and handing each failure back as a message and an exit status.
 */
#include "cli/convertcommand.h"

#include <ostream>
#include <string>
#include <string_view>

#include "document/filefailure.h"
#include "document/beamfiletype.h"
#include "document/document.h"

namespace stavon {

namespace {

constexpr const char* kUsage = "usage: stavon-cli convert IN OUT.stv|OUT.json\n";

// Folds only ASCII capitals in text, so ending must be given in lower case: "BEAM.STV" matches
// ".stv". The size test keeps the unsigned subtraction below from wrapping.
bool EndsWithFolded(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size()) return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = text[text.size() - ending.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i]) return false;
    }
    return true;
}

}  // namespace

int RunConvertCommand(int argc, char** argv, std::ostream& err)
{
    // No options exist, so a file whose name begins with "--" needs a path before it, as in
    // "./--a.stv".
    if (argc != 3 || std::string_view(argv[1]).starts_with("--") || std::string_view(argv[2]).starts_with("--")) {
        err << kUsage;
        return 1;
    }
    const std::string input = argv[1];
    const std::string output = argv[2];
    // Tested before loading, so a wrong name costs no read.
    if (!EndsWithFolded(output, ".json") && !EndsWithFolded(output, ".stv")) {
        err << "stavon-cli convert: the output's name ends in .stv or .json, which says its type\n" << kUsage;
        return 1;
    }
    Document doc;
    std::string error;
    std::string detail;
    if (!doc.Load(input, &error)) {
        err << "stavon-cli convert: " << ReadFailureText(input, error) << "\n";
        return 2;
    }
    if (!doc.Save(output, BeamFileTypeForName(output), &error, &detail)) {
        err << "stavon-cli convert: " << output << ": " << error << (detail.empty() ? "" : " ") << detail << "\n";
        return 2;
    }
    return 0;
}

}  // namespace stavon
