#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace stavon {

// A failure of the object archive: the bytes do not form a valid stream, or a value cannot
// be written in the stream's layout. m_offset is the byte offset (from the start of the
// stream) at which the failing read or write began. The user is shown one message for every
// cause; the cause and offset are for tests and diagnostics.
class CArchiveException : public std::exception {
public:
    enum Cause {
        endOfFile,        // a read needs more bytes than are left
        badClass,         // unknown class name, name of 64 bytes or more, or a class not wanted here
        badSchema,        // the schema number differs from the registered class's
        badIndex,         // a class index of 0, not given yet, or given to an object
        objectReference,  // a reference to an object read earlier (refused)
        tooLarge,         // writing: a count or index beyond what the layout can hold
        badExtension,     // the extension block after the object list is damaged or followed by more
    };

    CArchiveException(Cause cause, std::size_t offset);

    const char* what() const noexcept override { return m_description.c_str(); }

    Cause m_cause;
    std::size_t m_offset;

private:
    std::string m_description;
};

}  // namespace stavon
