#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/threespancases.h"

namespace stavon::test {

// Beams the report tests write, as JSON beam files (and kThreeSpans, shared with the
// command line's tests).

// One of every kind of object, one case: a clamp and a spring carry moments.
inline constexpr const char* kEveryKind = R"({
  "format": "stavon-beam", "version": 1,
  "length": 12, "elasticity": 2.1e+08, "inertia": 8.36e-05, "area": 0.00538,
  "objects": [
    {"kind": "FixedSupport", "position": 0},
    {"kind": "Hinge", "position": 3},
    {"kind": "HingedSupport", "position": 5},
    {"kind": "SpringSupport", "position": 8, "stiffness": 5000, "rotational_stiffness": 2000},
    {"kind": "RollerSupport", "position": 11},
    {"kind": "PointLoad", "position": 2, "value": 15},
    {"kind": "PointMoment", "position": 6.5, "value": 8},
    {"kind": "LinearDistributedLoad", "position": 0, "value": 4, "length": 12},
    {"kind": "VaryingDistributedLoad", "position": 8, "length": 4, "start": 2, "end": 6}
  ]
}
)";

// Names a page must not take as markup: the beam's JSON inside the page must not end its
// element early, and the text must be escaped.
inline constexpr const char* kAwkwardNames = R"({
  "format": "stavon-beam", "version": 1,
  "length": 8, "elasticity": 2.1e+08, "inertia": 8.36e-05,
  "cases": [{"name": "</script><!-- G & \"dead\"", "action": "permanent"}, {"name": "<b>Q</b>", "action": "variable"}],
  "combinations": [{"name": "1.35 <G> + 1.5 Q", "state": "ULS", "factors": {"</script><!-- G & \"dead\"": 1.35, "<b>Q</b>": 1.5}}],
  "objects": [
    {"kind": "HingedSupport", "position": 0},
    {"kind": "RollerSupport", "position": 8},
    {"kind": "LinearDistributedLoad", "position": 0, "value": 5, "length": 8, "case": "</script><!-- G & \"dead\""},
    {"kind": "PointLoad", "position": 3, "value": 12, "case": "<b>Q</b>"}
  ]
}
)";

// A beam on one roller: it cannot stand.
inline constexpr const char* kOnOneRoller = R"({
  "format": "stavon-beam", "version": 1,
  "length": 6, "elasticity": 2.1e+08, "inertia": 8.36e-05,
  "objects": [
    {"kind": "RollerSupport", "position": 0},
    {"kind": "PointLoad", "position": 3, "value": 10}
  ]
}
)";

struct ShellRun {
    int status = -1;
    std::string out;
};

// Runs a shell command and returns its exit status and standard output.
inline ShellRun Shell(const std::string& command)
{
    ShellRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A word for the shell, in single quotes.
inline std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

inline std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own below the temporary folder, removed with everything in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const std::string& name) const { return (m_path / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_path / name, std::ios::binary) << text;
        return Path(name);
    }

private:
    std::filesystem::path m_path;
};

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace stavon::test
