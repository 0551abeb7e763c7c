// Invariant: any byte string, read as a JSON beam text, either is refused with a detail that
// begins "line L, column C" and an offset inside the text, or it reads; a beam that reads is
// written as JSON, which must succeed (a JSON beam holds finite numbers only), the written
// text is read again, and the result must be the same beam (the same ".stv" bytes and area),
// whose JSON written again equals the first text. The same bytes also go through the
// document's reader of every type (content detection, reports), which must not crash. Inputs
// over 256 KiB are skipped (they only slow a run down).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/beamjsonreader.h"
#include "document/beamjsonwriter.h"
#include "document/document.h"

namespace {

using stavon::BeamContents;
using stavon::BeamFileType;
using stavon::Document;

std::vector<std::uint8_t> StvBytes(Document& doc)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!doc.SaveToBytes(&bytes, BeamFileType::Stv, &error)) std::abort();
    return bytes;
}

std::string JsonText(Document& doc)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!doc.SaveToBytes(&bytes, BeamFileType::Json, &error)) std::abort();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 262144) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    BeamContents contents;
    std::string detail;
    std::size_t offset = 0;
    if (!stavon::ReadBeamJson(text, 0, text.size(), &contents, &detail, &offset)) {
        if (!detail.starts_with("line ") || detail.find(", column ") == std::string::npos || offset > size) std::abort();
    } else {
        Document doc;
        const std::string first = [&] {
            std::string json;
            std::string problem;
            if (!stavon::WriteBeamJson(contents.length, contents.elasticity, contents.inertia, contents.area,
                                       contents.objects, contents.loadCases, &json, &problem)) {
                std::abort();
            }
            return json;
        }();
        std::string error;
        // The document takes whatever the reader took, load cases included.
        if (!doc.LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(first.data()), first.size()), &error,
                               nullptr, &detail)) {
            std::abort();
        } else {
            const std::string written = JsonText(doc);
            Document again;
            if (!again.LoadFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(written.data()), written.size()),
                                     &error)) {
                std::abort();
            }
            if (StvBytes(again) != StvBytes(doc) || again.Area() != doc.Area() || JsonText(again) != written) std::abort();
            // ".stv" -> JSON -> ".stv": the same bytes.
            const std::vector<std::uint8_t> stv = StvBytes(doc);
            Document fromStv;
            if (!fromStv.LoadFromBytes(stv, &error) || JsonText(fromStv) != written) std::abort();
        }
    }

    Document any;
    std::string error;
    if (!any.LoadFromBytes(std::span(data, size), &error, nullptr, &detail)) {
        if (error != "Unexpected file format." && error != "Failed to open document.") std::abort();
    }
    return 0;
}
