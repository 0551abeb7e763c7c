// Invariant: any byte string either fails to read as a beam file with "Unexpected file
// format." or "Failed to open document.", or it reads; a beam that reads is written, the
// written bytes are read again, and the result must be the same beam (every double bit for
// bit, the same kinds in the same order, the same empty entries), whose bytes written again
// equal the first ones. A beam that reads is also analysed, its loads arranged in rows and
// its objects drawn, none of which may crash, hang or hit undefined behaviour. Inputs over
// 64 KiB are skipped (they only slow a run down), and beams of more than 256 objects skip
// the analysis and drawing for the same reason.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/hinge.h"
#include "document/loadcast.h"
#include "document/springsupport.h"
#include "document/supportcast.h"
#include "document/varyingdistributedload.h"
#include "platform/cdc.h"

namespace {

using stavon::Document;

// A drawing context that measures text and otherwise does nothing.
class NullDC : public stavon::CDC {
public:
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    unsigned SetTextAlign(unsigned flags) override { return std::exchange(m_align, flags); }
    unsigned GetTextAlign() const override { return m_align; }
    stavon::CSize GetTextExtent(const std::string& text) const override { return {6 * static_cast<int>(text.size()), 12}; }
    void SetBkMode(stavon::BkMode) override {}
    stavon::ColorRef GetBkColor() const override { return stavon::kWhite; }
    stavon::ColorRef GetPixel(int, int) const override { return stavon::kWhite; }
    void SelectPen(int, stavon::ColorRef) override {}
    void SelectSansFont(int) override {}
    void FillSolidRect(const stavon::CRect&, stavon::ColorRef) override {}
    void DrawDottedFrame(const stavon::CRect&) override {}

private:
    unsigned m_align = 0;
};

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameBeam(const Document& a, const Document& b)
{
    if (!SameBits(a.BeamLength(), b.BeamLength()) || !SameBits(a.Elasticity(), b.Elasticity()) ||
        !SameBits(a.Inertia(), b.Inertia()) || a.Objects().size() != b.Objects().size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Objects().size(); ++i) {
        const auto* x = a.Objects()[i].get();
        const auto* y = b.Objects()[i].get();
        if ((x == nullptr) != (y == nullptr)) return false;
        if (x == nullptr) continue;
        if (x->GetRuntimeClass() != y->GetRuntimeClass()) return false;
        if (const auto* s = dynamic_cast<const stavon::SupportCast*>(x)) {
            if (!SameBits(s->Position(), dynamic_cast<const stavon::SupportCast*>(y)->Position())) return false;
        }
        if (const auto* l = dynamic_cast<const stavon::LoadCast*>(x)) {
            const auto* m = dynamic_cast<const stavon::LoadCast*>(y);
            if (!SameBits(l->Position(), m->Position()) || !SameBits(l->Value(), m->Value()) ||
                !SameBits(l->Length(), m->Length())) {
                return false;
            }
        }
        // What the later classes add to their bases.
        if (const auto* s = dynamic_cast<const stavon::SpringSupport*>(x)) {
            const auto* t = dynamic_cast<const stavon::SpringSupport*>(y);
            if (!SameBits(s->Stiffness(), t->Stiffness()) ||
                !SameBits(s->RotationalStiffness(), t->RotationalStiffness())) {
                return false;
            }
        }
        if (const auto* v = dynamic_cast<const stavon::VaryingDistributedLoad*>(x)) {
            if (!SameBits(v->EndValue(), dynamic_cast<const stavon::VaryingDistributedLoad*>(y)->EndValue())) return false;
        }
        if (const auto* h = dynamic_cast<const stavon::Hinge*>(x)) {
            if (!SameBits(h->Position(), dynamic_cast<const stavon::Hinge*>(y)->Position())) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65536) return -1;
    Document doc;
    std::string error;
    if (!doc.LoadFromBytes(std::span(data, size), &error)) {
        if (error != "Unexpected file format." && error != "Failed to open document.") std::abort();
        return 0;
    }

    std::vector<std::uint8_t> written;
    if (!doc.SaveToBytes(&written, &error)) std::abort();
    Document again;
    if (!again.LoadFromBytes(written, &error)) std::abort();
    if (!SameBeam(doc, again)) std::abort();
    std::vector<std::uint8_t> rewritten;
    if (!again.SaveToBytes(&rewritten, &error) || rewritten != written) std::abort();

    if (doc.Objects().size() <= 256) {
        doc.RunAnalysis();
        NullDC dc;
        std::vector<int> levels;
        for (double scale : {37.5, 1e-3, 1e300}) {
            doc.ArrangeLoadLevels(&dc, scale, &levels);
            for (std::size_t i = 0; i < doc.Objects().size(); ++i) {
                if (doc.Objects()[i]) doc.Objects()[i]->Draw(&dc, 40, 300, scale, levels[i]);
            }
        }
    }
    return 0;
}
