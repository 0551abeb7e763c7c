#pragma once

#include <iosfwd>

namespace stavon {

// stavon-cli convert IN OUT
// argv[0] is the word "convert". Reads the beam of IN (".stv", JSON or a report, known by
// content) and writes it as the type of OUT's name: JSON for a name ending in ".json", ".stv"
// for one ending in ".stv". OUT is replaced only by a complete file: a failure leaves an
// existing OUT as it was. Messages go to err. Returns the exit status: 0 done, 1 wrong usage,
// 2 a file cannot be read or written.
int RunConvertCommand(int argc, char** argv, std::ostream& err);

}  // namespace stavon
