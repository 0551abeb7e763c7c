/*
 * Writes and reads the block that carries the area and the load cases of a beam. The layout is
 * sequential: magic, version, area, cases, combinations with one factor per case, then the case
 * index of each object. Counts and flags are fixed-width integers without field names, so writer
 * and reader must change together. The reader checks values as they arrive and throws on damage,
 * while a missing block is an ordinary false.
 */
#include "document/stvextension.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/carchive.h"
#include "platform/carchiveexception.h"

namespace stavon {

namespace {

constexpr std::string_view kMagic = "STVX";
// The reader accepts exactly this number, so a changed layout needs a new one and a reader that
// still knows the old.
constexpr std::uint16_t kVersion = 1;

[[noreturn]] void Damaged(const CArchive& ar)
{
    // Reports the read position at the time of the throw, which lies after the value that was
    // found wrong.
    throw CArchiveException(CArchiveException::badExtension, ar.GetReadOffset());
}

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The lead byte counts among those left, so a three-byte character, with extra 2, needs at
        // least 3 remaining. This keeps text[i + k] within the text.
        if (text.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: for E2 82 AC the code goes from 2 to 0x82 to
            // 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the number of following bytes: the smallest code that needs that length. C0
        // 80 decodes to 0, below 0x80, and is refused as overlong.
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

void WriteName(CArchive& ar, const std::string& name)
{
    // The length is stored in 16 bits, and the reader refuses an empty name, so neither kind may
    // be written.
    if (name.empty() || name.size() > 0xFFFF) throw CArchiveException(CArchiveException::tooLarge, 0);
    ar << static_cast<std::uint16_t>(name.size());
    ar.WriteBytes(name);
}

std::string ReadName(CArchive& ar)
{
    std::uint16_t length = 0;
    ar >> length;
    // The length counts bytes, not characters.
    const std::string_view name = ar.ReadBytes(length);
    if (name.empty() || !IsUtf8(name)) Damaged(ar);
    return std::string(name);
}

std::uint16_t ReadFlag(CArchive& ar, std::uint16_t largest)
{
    std::uint16_t value = 0;
    ar >> value;
    // largest itself is allowed: with 1 the flag may be 0 or 1.
    if (value > largest) Damaged(ar);
    return value;
}

template <class Record>
bool NamesUnique(const std::vector<Record>& records)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Compares each record with those before it, so each pair is checked once. The comparison
        // is byte for byte, so "G" and "g" are different names.
        for (std::size_t k = 0; k < i; ++k) {
            if (records[i].name == records[k].name) return false;
        }
    }
    return true;
}

}  // namespace

bool NeedsStvExtension(double area, double defaultArea, const LoadCaseTable& loadCases)
{
    // Compares bit patterns instead of values: -0.0 differs from 0.0 and is therefore saved, and a
    // NaN equals itself when its bits agree.
    return std::bit_cast<std::uint64_t>(area) != std::bit_cast<std::uint64_t>(defaultArea) ||
           !IsDefaultLoadCases(loadCases);
}

void WriteStvExtension(CArchive& ar, const StvExtras& extras)
{
    const LoadCaseTable& table = extras.loadCases;
    // These limits are the widths of the counts written below; they are checked before the first
    // byte so that a cast cannot cut a count short. An empty case list is refused because the
    // reader takes a count of 0 as damage.
    if (table.cases.empty() || table.cases.size() > 0xFFFF || table.combinations.size() > 0xFFFF ||
        table.caseOfObject.size() > 0xFFFFFFFFu) {
        throw CArchiveException(CArchiveException::tooLarge, 0);
    }
    ar.WriteBytes(kMagic);
    ar << kVersion << extras.area << static_cast<std::uint16_t>(table.cases.size());
    for (const LoadCaseRecord& c : table.cases) {
        WriteName(ar, c.name);
        ar << static_cast<std::uint16_t>(c.action == LoadCaseRecord::Action::Variable ? 1 : 0)
           << static_cast<std::uint16_t>(c.pattern ? 1 : 0);
    }
    ar << static_cast<std::uint16_t>(table.combinations.size());
    for (const CombinationRecord& combination : table.combinations) {
        WriteName(ar, combination.name);
        ar << static_cast<std::uint16_t>(combination.state == CombinationRecord::State::SLS ? 1 : 0);
        for (std::size_t i = 0; i < table.cases.size(); ++i) {
            // The format stores no factor count, so each combination must write exactly one factor
            // per case. With three cases and the factors 1.35 and 1.5, the third is written as
            // 0.0; factors beyond the cases are dropped.
            ar << (i < combination.factors.size() ? combination.factors[i] : 0.0);
        }
    }
    ar << static_cast<std::uint32_t>(table.caseOfObject.size());
    for (std::uint16_t index : table.caseOfObject) ar << index;
}

bool ReadStvExtension(CArchive& ar, std::size_t objectCount, StvExtras* extras)
{
    // The length test comes first, so that a shorter rest counts as no extension rather than as a
    // failed read.
    if (ar.GetRemainingBytes() < kMagic.size() || ar.ReadBytes(kMagic.size()) != kMagic) return false;
    std::uint16_t version = 0;
    ar >> version;
    if (version != kVersion) Damaged(ar);
    // Filled locally and moved out at the very end, so an exception or a false return leaves
    // *extras as it was.
    StvExtras read;
    LoadCaseTable& table = read.loadCases;
    ar >> read.area;
    std::uint16_t caseCount = 0;
    ar >> caseCount;
    if (caseCount == 0) Damaged(ar);
    for (std::uint16_t i = 0; i < caseCount; ++i) {
        LoadCaseRecord c;
        c.name = ReadName(ar);
        c.action = ReadFlag(ar, 1) == 1 ? LoadCaseRecord::Action::Variable : LoadCaseRecord::Action::Permanent;
        c.pattern = ReadFlag(ar, 1) == 1;
        // A pattern case must be variable; the flags are valid singly but not in this combination.
        if (c.pattern && c.action == LoadCaseRecord::Action::Permanent) Damaged(ar);
        table.cases.push_back(std::move(c));
    }
    std::uint16_t combinationCount = 0;
    ar >> combinationCount;
    for (std::uint16_t i = 0; i < combinationCount; ++i) {
        CombinationRecord combination;
        combination.name = ReadName(ar);
        combination.state = ReadFlag(ar, 1) == 1 ? CombinationRecord::State::SLS : CombinationRecord::State::ULS;
        // Sized from the case count read above, which is why the cases have to come first in the
        // stream.
        combination.factors.resize(caseCount);
        for (double& factor : combination.factors) {
            ar >> factor;
            if (!std::isfinite(factor)) Damaged(ar);
        }
        table.combinations.push_back(std::move(combination));
    }
    if (!NamesUnique(table.cases) || !NamesUnique(table.combinations)) Damaged(ar);
    std::uint32_t entries = 0;
    ar >> entries;
    // Either no object has an entry or each one has; the caller's objectCount must be the number
    // of objects the entries belong to.
    if (entries != 0 && entries != objectCount) Damaged(ar);
    // Two bytes per entry must fill the rest exactly: 3 entries need 6 bytes. This refuses
    // trailing data, and because it precedes the resize, a false count cannot cause a large
    // allocation.
    if (ar.GetRemainingBytes() != std::size_t{entries} * 2) Damaged(ar);
    table.caseOfObject.resize(entries);
    for (std::uint16_t& index : table.caseOfObject) {
        ar >> index;
        // The entries are indices into the cases, so with two cases 0 and 1 are allowed.
        if (index >= caseCount) Damaged(ar);
    }
    *extras = std::move(read);
    return true;
}

}  // namespace stavon
