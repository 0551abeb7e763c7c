#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace stavon {

// Reads the whole file into out. False when the file cannot be opened or read (also when
// it is a directory or too large for memory); out then holds whatever was read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>* out);

// Replaces the file at path with exactly these bytes, or leaves it untouched: the bytes go
// to a new temporary file in the same folder, which is flushed to the disk and then renamed
// over path in one step. A symbolic link at path is followed, so the link stays and its
// target is replaced. A new file gets the permissions a newly created file would get; an
// existing file keeps its permission bits. False on any failure; no temporary file is left.
bool ReplaceFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace stavon
