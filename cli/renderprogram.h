#pragma once

namespace stavon {

// stavon-cli render ...: replaces this process by stavon-render from the folder this program
// lives in, with the arguments after the command word (argv[0] is the word "render"), so the
// exit status is stavon-render's. Returns only when the program cannot be started: then the
// message is on standard error and the result is 1.
int RunRenderProgram(int argc, char** argv);
// stavon-cli report ...: the same with stavon-report.
int RunReportProgram(int argc, char** argv);

}  // namespace stavon
