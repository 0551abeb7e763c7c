#pragma once

#include <iosfwd>

namespace stavon {

// What becomes of the beam and its analysis when the command is done: freed, or left to the
// end of the process, which takes all of its memory back at once (a program's last command:
// freeing a beam of a million objects one by one costs about as much as writing them). A
// beam left so stays reachable until then, so a leak check does not count it as lost.
enum class BeamAfterCommand { Freed, LeftToProcessEnd };

// stavon-cli analyse FILE.stv [--json] [--pieces] [--at X,X,...]
// argv[0] is the word "analyse". Prints the analysis of the beam in the file to out, as a
// table or as one JSON object; messages go to err. Returns the exit status: 0 done, 1 wrong
// usage, 2 the file cannot be read, 3 the beam cannot be analysed.
int RunAnalyseCommand(int argc, char** argv, std::ostream& out, std::ostream& err,
                      BeamAfterCommand after = BeamAfterCommand::Freed);

}  // namespace stavon
