#pragma once

#include <iosfwd>

namespace stavon {

// stavon-cli analyse FILE.stv [--json] [--pieces] [--at X,X,...]
// argv[0] is the word "analyse". Prints the analysis of the beam in the file to out, as a
// table or as one JSON object; messages go to err. Returns the exit status: 0 done, 1 wrong
// usage, 2 the file cannot be read, 3 the beam cannot be analysed.
int RunAnalyseCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace stavon
