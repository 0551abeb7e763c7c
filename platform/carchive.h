#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/carchiveexception.h"
#include "platform/cobject.h"
#include "platform/readcursor.h"

namespace stavon {

// The object archive: a stream of little-endian numbers and of objects tagged with their
// class. A storing archive appends to its own byte buffer; a loading archive reads a
// borrowed byte range through one bounds-checked cursor. Failures throw CArchiveException.
//
// Object entries: a tag WORD, then for a class seen for the first time its definition
// (schema WORD, name length WORD, name bytes), then the object's fields. One index counter,
// starting at 1, numbers classes and objects in the order they are written or read: each
// class definition takes the next index, then each object with fields takes the next one.
//   0x0000              empty entry (null pointer), takes no index
//   0xFFFF              class definition follows
//   0x8000 + c          object of the class with index c (1 <= c <= 0x7FFE)
//   0x7FFF, DWORD t     long form: t = 0x80000000 + c, object of the class with index c
//   0x0001 .. 0x7FFE    reference to an object read earlier, also the long form without the
//                       top bit: never written, and refused when read (objectReference).
class CArchive {
public:
    // A storing archive.
    CArchive() = default;
    // A loading archive over bytes that must outlive it.
    explicit CArchive(std::span<const std::uint8_t> data) : m_loading(true), m_cursor(data) {}

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return !m_loading; }
    bool IsLoading() const { return m_loading; }

    CArchive& operator<<(double value);
    CArchive& operator<<(std::uint16_t value);
    CArchive& operator<<(std::uint32_t value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(std::uint32_t& value);

    // Raw bytes, as they are (names in the file's extension blocks).
    void WriteBytes(std::string_view bytes);
    // n raw bytes, valid as long as the loaded bytes.
    std::string_view ReadBytes(std::size_t n);

    // Number of list entries: a WORD below 0xFFFF, else 0xFFFF and a DWORD.
    void WriteCount(std::size_t count);
    std::uint32_t ReadCount();

    // Writes an entry for the object (null gives an empty entry) and its fields.
    void WriteObject(CObject* object);
    // Reads one entry: null for an empty entry, else a new object of a registered class
    // derived from required, with its fields read.
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* required);

    // Storing: the bytes written so far.
    std::span<const std::uint8_t> GetBuffer() const { return {m_buffer.data(), m_size}; }
    // Storing: hands the bytes written over; the archive is empty afterwards.
    std::vector<std::uint8_t> TakeBuffer();
    // Loading: offset of the next byte to read, and the bytes left after it.
    std::size_t GetReadOffset() const { return m_cursor.Offset(); }
    std::size_t GetRemainingBytes() const { return m_cursor.Remaining(); }

private:
    // Room for n more bytes at the end of the stream.
    std::uint8_t* Extend(std::size_t n);
    void WriteWord(std::uint16_t value);
    void WriteDWord(std::uint32_t value);
    const CRuntimeClass* ReadNewClass(std::size_t tagOffset);
    const CRuntimeClass* LoadedClass(std::uint64_t index, std::size_t tagOffset) const;

    bool m_loading = false;
    ReadCursor m_cursor{std::span<const std::uint8_t>{}};
    std::vector<std::uint8_t> m_buffer;  // storing: the first m_size bytes are written
    std::size_t m_size = 0;

    // Next index of the shared class/object counter.
    std::uint64_t m_nextIndex = 1;
    // Storing: index given to each class written so far (a handful of classes).
    std::vector<std::pair<const CRuntimeClass*, std::uint64_t>> m_storedClasses;
    // Loading: (index, class) of each class definition read, ascending by index.
    std::vector<std::pair<std::uint64_t, const CRuntimeClass*>> m_loadedClasses;
};

}  // namespace stavon
