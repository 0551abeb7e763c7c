#include "platform/carchive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace stavon {

namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
// One below 0x7FFF, because 0x8000 | 0x7FFF would be 0xFFFF, the tag of a new class.
constexpr std::uint64_t kMaxShortIndex = 0x7FFE;
constexpr std::uint64_t kMaxLongIndex = 0x7FFFFFFF;
constexpr std::uint16_t kCountEscape = 0xFFFF;
// Class names of this length or longer are refused.
constexpr std::size_t kMaxClassNameLength = 64;

}  // namespace

// The pointer holds only until the next call, which may move the buffer. Doubling keeps repeated
// small appends cheap; the 256 extra bytes get an empty buffer going: the first WriteWord sizes it
// to 258.
std::uint8_t* CArchive::Extend(std::size_t n)
{
    if (m_buffer.size() - m_size < n) m_buffer.resize(std::max(m_buffer.size() * 2, m_size + n + 256));
    std::uint8_t* p = m_buffer.data() + m_size;
    m_size += n;
    return p;
}

std::vector<std::uint8_t> CArchive::TakeBuffer()
{
    // The buffer is usually longer than what was written, so the spare tail is cut off before the
    // handover.
    m_buffer.resize(m_size);
    m_size = 0;
    return std::move(m_buffer);
}

void CArchive::WriteWord(std::uint16_t value)
{
    std::uint8_t* p = Extend(2);
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

void CArchive::WriteDWord(std::uint32_t value)
{
    std::uint8_t* p = Extend(4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

CArchive& CArchive::operator<<(double value)
{
    // Shifting the bit pattern fixes the byte order on any host and keeps -0 and NaN payloads
    // intact.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    std::uint8_t* p = Extend(8);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return *this;
}

CArchive& CArchive::operator<<(std::uint16_t value)
{
    WriteWord(value);
    return *this;
}

CArchive& CArchive::operator<<(std::uint32_t value)
{
    WriteDWord(value);
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    value = m_cursor.ReadDouble();
    return *this;
}

CArchive& CArchive::operator>>(std::uint16_t& value)
{
    value = m_cursor.ReadWord();
    return *this;
}

CArchive& CArchive::operator>>(std::uint32_t& value)
{
    value = m_cursor.ReadDWord();
    return *this;
}

void CArchive::WriteBytes(std::string_view bytes)
{
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
}

std::string_view CArchive::ReadBytes(std::size_t n)
{
    return m_cursor.ReadBytes(n);
}

void CArchive::WriteCount(std::size_t count)
{
    // 65534 still fits the word; 65535 equals the escape itself, so it takes the long form of six
    // bytes.
    if (count < kCountEscape) {
        WriteWord(static_cast<std::uint16_t>(count));
        return;
    }
    if (count > 0xFFFFFFFFu) throw CArchiveException(CArchiveException::tooLarge, m_size);
    WriteWord(kCountEscape);
    WriteDWord(static_cast<std::uint32_t>(count));
}

std::uint32_t CArchive::ReadCount()
{
    const std::uint16_t word = m_cursor.ReadWord();
    if (word != kCountEscape) return word;
    return m_cursor.ReadDWord();
}

void CArchive::WriteObject(CObject* object)
{
    if (object == nullptr) {
        WriteWord(kNullTag);
        return;
    }
    const CRuntimeClass* cls = object->GetRuntimeClass();
    auto known = std::find_if(m_storedClasses.begin(), m_storedClasses.end(),
                              [cls](const auto& entry) { return entry.first == cls; });
    if (known == m_storedClasses.end()) {
        const std::string_view name = cls->m_lpszClassName;
        // Checked before the tag goes out, so a refused class leaves no partial entry behind.
        if (name.size() >= kMaxClassNameLength || cls->m_wSchema > 0xFFFF || m_nextIndex > kMaxLongIndex) {
            throw CArchiveException(CArchiveException::tooLarge, m_size);
        }
        WriteWord(kNewClassTag);
        WriteWord(static_cast<std::uint16_t>(cls->m_wSchema));
        WriteWord(static_cast<std::uint16_t>(name.size()));
        std::memcpy(Extend(name.size()), name.data(), name.size());
        // The class takes its index before its object does. In a new archive the first object's
        // class gets 1 and the object 2; a second object of that class is tagged 0x8001 and takes
        // 3.
        m_storedClasses.emplace_back(cls, m_nextIndex++);
    } else if (known->second <= kMaxShortIndex) {
        WriteWord(static_cast<std::uint16_t>(kClassTag | known->second));
    } else {
        WriteWord(kBigObjectTag);
        WriteDWord(kBigClassTag | static_cast<std::uint32_t>(known->second));
    }
    // Counted before Serialize, so that objects written inside this one get later indices, as in
    // ReadObject.
    ++m_nextIndex;
    object->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadNewClass(std::size_t tagOffset)
{
    const std::uint16_t schema = m_cursor.ReadWord();
    const std::uint16_t length = m_cursor.ReadWord();
    if (length >= kMaxClassNameLength) throw CArchiveException(CArchiveException::badClass, tagOffset);
    const std::string_view name = m_cursor.ReadBytes(length);
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    if (cls == nullptr) throw CArchiveException(CArchiveException::badClass, tagOffset);
    if (cls->m_wSchema != schema) throw CArchiveException(CArchiveException::badSchema, tagOffset);
    // Appending from a counter that only grows keeps the list sorted for the binary search in
    // LoadedClass.
    m_loadedClasses.emplace_back(m_nextIndex++, cls);
    return cls;
}

const CRuntimeClass* CArchive::LoadedClass(std::uint64_t index, std::size_t tagOffset) const
{
    // Indices of objects leave gaps in this list. With classes at 1 and 4, index 2 lands on the
    // entry for 4 and is refused by the comparison.
    auto it = std::lower_bound(m_loadedClasses.begin(), m_loadedClasses.end(), index,
                               [](const auto& entry, std::uint64_t i) { return entry.first < i; });
    if (it == m_loadedClasses.end() || it->first != index) {
        throw CArchiveException(CArchiveException::badIndex, tagOffset);
    }
    return it->second;
}

std::unique_ptr<CObject> CArchive::ReadObject(const CRuntimeClass* required)
{
    const std::size_t tagOffset = m_cursor.Offset();
    const std::uint16_t tag = m_cursor.ReadWord();
    const CRuntimeClass* cls = nullptr;
    if (tag == kNullTag) {
        return nullptr;
    } else if (tag == kNewClassTag) {
        cls = ReadNewClass(tagOffset);
    } else if (tag == kBigObjectTag) {
        const std::uint32_t longTag = m_cursor.ReadDWord();
        if ((longTag & kBigClassTag) == 0) throw CArchiveException(CArchiveException::objectReference, tagOffset);
        cls = LoadedClass(longTag & ~kBigClassTag, tagOffset);
    } else if ((tag & kClassTag) != 0) {
        cls = LoadedClass(tag & ~kClassTag, tagOffset);
    } else {
        throw CArchiveException(CArchiveException::objectReference, tagOffset);
    }

    // Tested before the object is created, so the fields of an unwanted class are never read.
    if (required != nullptr && !cls->IsDerivedFrom(required)) {
        throw CArchiveException(CArchiveException::badClass, tagOffset);
    }
    std::unique_ptr<CObject> object = cls->CreateObject();
    if (!object) throw CArchiveException(CArchiveException::badClass, tagOffset);
    ++m_nextIndex;
    // If this throws, the unique_ptr frees the half-read object.
    object->Serialize(*this);
    return object;
}

}  // namespace stavon
