#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "document/loadcasetable.h"

namespace stavon {

class CArchive;

// What a ".stv" file holds beyond the length, E, I and the object list: the axial area and
// the load cases. A beam with the default area and the default load cases writes none of it,
// so that its file is the original ".stv" byte for byte; any other beam writes one extension
// block after the object list (docs/beam-files.md):
//
//   4 bytes   "STVX"
//   WORD      block version, 1
//   double    area A, m^2
//   WORD      number of load cases c, at least 1
//             per case: name (WORD n, then n bytes of UTF-8, n >= 1), WORD action
//             (0 permanent, 1 variable), WORD pattern (0 or 1; 0 for a permanent case)
//   WORD      number of combinations m
//             per combination: name (as above), WORD state (0 ULS, 1 SLS), then c doubles:
//             the factor of each case in case order (finite; 0 for a case left out)
//   DWORD     e: 0 (every load in the first case) or the number of entries of the object
//             list, followed by e WORDs: the case index of each entry (0 for what is not a
//             load)
//
// Nothing follows the block. Names are unique within the cases and within the combinations.
// Readers that do not know the block stop after the object list and never see it.
struct StvExtras {
    double area = 0.0;
    LoadCaseTable loadCases;
};

// A ".stv" whose block is well-formed but holds what the document cannot take yet (load
// cases): what() is the reason for the user (UnsupportedLoadCases), offset where the block
// begins.
class UnsupportedStvFile : public std::runtime_error {
public:
    UnsupportedStvFile(const std::string& reason, std::size_t offset) : std::runtime_error(reason), m_offset(offset) {}
    std::size_t m_offset;
};

// Whether a beam with these values writes the block.
bool NeedsStvExtension(double area, double defaultArea, const LoadCaseTable& loadCases);

// Appends the block to a storing archive.
void WriteStvExtension(CArchive& ar, const StvExtras& extras);

// Reads what follows the object list of a loading archive with objectCount entries: nothing
// (or bytes that do not begin with "STVX", which the original format ignores): false; a
// block: true, extras filled. A block that is damaged, incomplete or followed by anything
// throws CArchiveException.
bool ReadStvExtension(CArchive& ar, std::size_t objectCount, StvExtras* extras);

}  // namespace stavon
