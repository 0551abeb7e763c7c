#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/carchive.h"
#include "platform/cobject.h"

namespace stavon {

// Writes or reads a list of owned objects that may hold empty entries: the entry count, then
// one object entry per element in list order. Reading appends to the list and accepts only
// classes derived from elementClass, the run-time class of T. The count is not trusted for
// allocation: the list grows as entries are actually read, so a count larger than the data
// fails with endOfFile after reading what is there.
template <class T>
void SerializeObjectList(CArchive& ar, std::vector<std::unique_ptr<T>>& list, const CRuntimeClass* elementClass)
{
    if (ar.IsStoring()) {
        ar.WriteCount(list.size());
        for (const auto& element : list) ar.WriteObject(element.get());
        return;
    }
    const std::uint32_t count = ar.ReadCount();
    // Room for the entries the rest of the stream can hold at most (an entry is at least a
    // two-byte tag), so that a long list is not copied over and over as it grows, while a
    // count larger than the data allocates nothing beyond what the data could fill.
    list.reserve(list.size() + std::min<std::size_t>(count, ar.GetRemainingBytes() / 2));
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CObject> object = ar.ReadObject(elementClass);
        list.emplace_back();  // may throw while object still owns the new element
        list.back().reset(static_cast<T*>(object.release()));
    }
}

}  // namespace stavon
