/*
 * Puts together the sentence for a beam file that cannot be read. The checks run from the file
 * system inwards, and the first that applies gives the reason; the contents are parsed again only
 * when the message is the one for an unexpected format.
 */
#include "document/filefailure.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "document/document.h"
#include "document/filemessages.h"
#include "platform/filebytes.h"

namespace stavon {

namespace {

// Why a file that exists could not be read as a beam.
std::string Reason(const std::string& path, const std::string& message)
{
    // With an error code the query reports failure through its result instead of throwing.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return "The file does not exist.";
    if (std::filesystem::is_directory(status)) return "This is a folder, not a file.";
    if (::access(path.c_str(), R_OK) != 0) return "There is no permission to read the file.";
    if (message != kUnexpectedFileFormat) return "The file could not be read.";
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, &bytes)) return "This is not a beam file.";
    // A throwaway document repeats the reading just to obtain the byte offset and the detail.
    Document probe;
    std::size_t offset = 0;
    std::string detail;
    if (probe.LoadFromBytes(bytes, nullptr, &offset, &detail)) return "This is not a beam file.";
    // The JSON reader's line and column and the refusal of what the document cannot hold.
    if (!detail.empty()) {
        if (detail[0] >= 'a' && detail[0] <= 'z') detail[0] = static_cast<char>(detail[0] - 'a' + 'A');
        if (detail.back() != '.') detail += '.';
        return detail;
    }
    return "This is not a beam file: unexpected contents at byte " + std::to_string(offset) + ".";
}

}  // namespace

std::string ReadFailureText(const std::string& path, const std::string& message)
{
    return path + ": " + message + " " + Reason(path, message);
}

}  // namespace stavon
