// stavon-cli convert, and analyse of a JSON beam file: the same analysis from either type,
// exit 2 with the reader's line and column, and an output that a failed convert leaves as it
// was.
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "cli/analysecommand.h"
#include "cli/convertcommand.h"
#include "platform/filebytes.h"
#include "tests/support/beambuilder.h"

namespace stavon {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(STAVON_SOURCE_DIR) + "/examples/example.stv";

// Each test gets a folder named after the process id, so test processes running side by side do
// not share files. The destructor removes it with its contents, and the next test in the same
// process starts with an empty folder of the same name.
class Convert : public ::testing::Test {
protected:
    Convert() : m_folder(fs::temp_directory_path() / ("stavon-convert-" + std::to_string(::getpid()))) { fs::create_directories(m_folder); }
    ~Convert() override { fs::remove_all(m_folder); }

    std::string Path(const char* name) const { return (m_folder / name).string(); }

    // Calls the command in this process and returns its exit status. "convert" has to go in before
    // the pointers are taken, because inserting into the vector moves its strings. `err` is
    // overwritten, not appended to, so one string can serve several runs.
    int Run(std::vector<std::string> args, std::string* err = nullptr)
    {
        args.insert(args.begin(), "convert");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream messages;
        const int status = RunConvertCommand(static_cast<int>(argv.size()), argv.data(), messages);
        if (err != nullptr) *err = messages.str();
        return status;
    }

    // A failed analysis is recorded with its messages, but the test goes on: ASSERT_EQ cannot be
    // used in a function that returns a value.
    static std::string Analyse(const std::string& path)
    {
        std::vector<std::string> args = {"analyse", path, "--json", "--pieces", "--at", "2.5,5"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunAnalyseCommand(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
        return out.str();
    }

    static std::string Contents(const std::string& path)
    {
        std::vector<std::uint8_t> bytes;
        ReadFileBytes(path, &bytes);
        return std::string(bytes.begin(), bytes.end());
    }

    fs::path m_folder;
};

TEST_F(Convert, StvToJsonToStvGivesTheSameBytesAndTheSameAnalysis)
{
    ASSERT_EQ(Run({kExample, Path("beam.json")}), 0);
    ASSERT_EQ(Run({Path("beam.json"), Path("beam.stv")}), 0);
    // Holds only while the example file is byte for byte what the converter itself writes.
    EXPECT_EQ(Contents(Path("beam.stv")), Contents(kExample));
    // The upper-case ending shows that the output type is chosen without regard to case.
    ASSERT_EQ(Run({Path("beam.stv"), Path("again.JSON")}), 0);
    EXPECT_EQ(Contents(Path("again.JSON")), Contents(Path("beam.json")));
    EXPECT_EQ(Analyse(Path("beam.json")), Analyse(kExample));
}

TEST_F(Convert, AFailedConvertLeavesTheOutputAsItWas)
{
    const std::string output = Path("out.json");
    // Known old contents, so that a truncated, replaced or deleted output shows up after each
    // failure below.
    ASSERT_TRUE(ReplaceFileBytes(output, std::vector<std::uint8_t>{'o', 'l', 'd'}));

    // The input is refused: exit 2 with the line and the column.
    const std::string bad = Path("bad.json");
    // The second line starts with a space, so "length" with its quotes fills columns 2 to 9, the
    // colon is at 10 and `true` begins at 12, the column the message must name.
    const std::string text = "{\"format\": \"stavon-beam\", \"version\": 1,\n \"length\": true}";
    ASSERT_TRUE(ReplaceFileBytes(bad, std::vector<std::uint8_t>(text.begin(), text.end())));
    std::string err;
    EXPECT_EQ(Run({bad, output}, &err), 2);
    EXPECT_EQ(err, "stavon-cli convert: " + bad + ": Unexpected file format. Line 2, column 12: \"length\" takes a number, not true or false.\n");
    EXPECT_EQ(Contents(output), "old");

    // The beam holds a number JSON cannot hold.
    const std::string nan = Path("nan.stv");
    // The value is infinity, despite the file's name. The .stv input can carry it, so the refusal
    // comes from the JSON side.
    ASSERT_TRUE(ReplaceFileBytes(nan, test::BeamBuilder(10).Fixed(0).Point(5, std::numeric_limits<double>::infinity()).Bytes()));
    EXPECT_EQ(Run({nan, output}, &err), 2);
    EXPECT_NE(err.find("cannot hold a number that is not finite"), std::string::npos) << err;
    EXPECT_EQ(Contents(output), "old");

    // The input does not exist.
    EXPECT_EQ(Run({Path("missing.stv"), output}, &err), 2);
    EXPECT_EQ(Contents(output), "old");
}

TEST_F(Convert, WrongUsageExitsOne)
{
    // In order: no paths, no output, an unknown ending, one path too many, and an option where the
    // input belongs.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {kExample}, {kExample, Path("beam.txt")}, {kExample, Path("a.json"), Path("b.json")}, {"--json", Path("a.json")}};
    for (const auto& args : wrong) {
        std::string err;
        EXPECT_EQ(Run(args, &err), 1);
        EXPECT_NE(err.find("usage: stavon-cli convert IN OUT.stv|OUT.json"), std::string::npos) << err;
    }
    EXPECT_FALSE(fs::exists(Path("beam.txt")));
}

}  // namespace
}  // namespace stavon
