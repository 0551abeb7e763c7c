// stavon-cli as a process: what the dynamic loader maps into it. The program runs under
// ptrace and is stopped as it exits, when every library it loaded (linked or opened later)
// is still in its memory map; the map is read from /proc/<pid>/maps at that moment.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ExitedProcess {
    int status = -1;   // exit status, or -1 when it did not exit normally
    std::string maps;  // /proc/<pid>/maps as the process exited
};

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with its output sent to /dev/null and returns its exit status and its
// memory map at exit. Programs it replaces itself with by exec are followed.
ExitedProcess RunToExit(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        // A sanitizer build's leak check traces the process itself, which cannot be done
        // while this test traces it.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ExitedProcess result;
    if (pid < 0) return result;

    int status = 0;
    // The first stop is the trap after the exec.
    if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return result;
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (::waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
            break;
        }
        if (WIFSIGNALED(status)) break;
        if (!WIFSTOPPED(status)) continue;
        const int event = status >> 16;
        int signal = 0;
        if (event == PTRACE_EVENT_EXIT) {
            result.maps = ReadWhole("/proc/" + std::to_string(pid) + "/maps");
        } else if (event == 0 && WSTOPSIG(status) != SIGTRAP) {
            signal = WSTOPSIG(status);  // an ordinary signal: pass it on
        }
        ::ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
    }
    return result;
}

const std::string kExample = STAVON_SOURCE_DIR "/examples/example.stv";

TEST(StavonCliProcess, AnalyseMapsNoQtLibrary)
{
    for (const char* format : {"--json", "--pieces"}) {
        SCOPED_TRACE(format);
        const ExitedProcess run = RunToExit({STAVON_CLI_PATH, "analyse", kExample, format});
        EXPECT_EQ(run.status, 0);
        // The map was read: it shows the program itself and its stack.
        EXPECT_NE(run.maps.find("/stavon-cli"), std::string::npos);
        EXPECT_NE(run.maps.find("[stack]"), std::string::npos);
        EXPECT_EQ(run.maps.find("libQt"), std::string::npos) << run.maps;
    }
}

#ifdef STAVON_HAVE_RENDER
// render still works through stavon-cli: it runs stavon-render, whose map holds Qt (which
// also shows that the check above would see a Qt library).
TEST(StavonCliProcess, RenderRunsTheQtProgram)
{
    const fs::path out = fs::temp_directory_path() / ("stavon-cli-render-" + std::to_string(::getpid()) + ".png");
    const ExitedProcess run = RunToExit({STAVON_CLI_PATH, "render", kExample, out.string(), "--size", "200x150"});
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(fs::exists(out) ? fs::file_size(out) : 0, 0u);
    EXPECT_NE(run.maps.find("libQt6Gui"), std::string::npos);
    fs::remove(out);

    const ExitedProcess wrong = RunToExit({STAVON_CLI_PATH, "render", kExample});
    EXPECT_EQ(wrong.status, 1);
    const ExitedProcess missing = RunToExit({STAVON_CLI_PATH, "render", "/nonexistent/beam.stv", out.string()});
    EXPECT_EQ(missing.status, 2);
}
#endif

}  // namespace
