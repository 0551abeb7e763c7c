#pragma once

namespace stavon {

// The messages shown for a file that cannot be opened or saved.
inline constexpr const char* kUnexpectedFileFormat = "Unexpected file format.";
inline constexpr const char* kFailedToOpenDocument = "Failed to open document.";
inline constexpr const char* kFailedToSaveDocument = "Failed to save document.";

}  // namespace stavon
