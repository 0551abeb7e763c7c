#include "cli/renderprogram.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace stavon {

namespace {

// The folder of the running program, with a trailing slash; empty when it cannot be told.
std::string OwnFolder()
{
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path off silently, so a result that fills the buffer is treated as
    // unknown.
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(n));
    return path.substr(0, path.find_last_of('/') + 1);
}

// Replaces this process by the program of that name from this program's folder.
int RunQtProgram(const char* name, const char* command, int argc, char** argv)
{
    const std::string program = OwnFolder() + name;
    std::vector<char*> args;
    args.push_back(const_cast<char*>(name));
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    std::cout.flush();
    ::execv(program.c_str(), args.data());
    const int error = errno;
    std::cerr << "stavon-cli " << command << ": cannot run " << program << ": " << std::strerror(error)
              << (error == ENOENT ? std::string(" (") + command + " needs the Qt parts of the build)" : std::string()) << "\n";
    return 1;
}

}  // namespace

int RunRenderProgram(int argc, char** argv)
{
    return RunQtProgram("stavon-render", "render", argc, argv);
}

int RunReportProgram(int argc, char** argv)
{
    return RunQtProgram("stavon-report", "report", argc, argv);
}

}  // namespace stavon
