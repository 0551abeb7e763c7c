/*
 * Puts a failed analysis into a sentence of advice. The document's stored result picks the branch:
 * missing supports are worded by the result itself, while a beam that cannot stand is analysed
 * again with one hinge left out at a time. If one such run succeeds, that hinge's place and the
 * supports on either side of it shape the sentence.
 */
#include "view/standadvice.h"

#include <memory>
#include <vector>

#include "document/analysisresult.h"
#include "document/beamanalysis.h"
#include "document/document.h"
#include "document/kinddescription.h"
#include "platform/valuetext.h"

namespace stavon {

namespace {

// The first hinge without which the beam stands: the hinge that makes the mechanism.
const ObjectCast* MechanismHinge(const Document& document)
{
    const auto& objects = document.Objects();
    for (const auto& hinge : objects) {
        if (!hinge || hinge->Kind() != ObjectKind::Hinge) continue;
        std::vector<std::unique_ptr<ObjectCast>> without;
        for (const auto& object : objects) {
            if (object && object.get() != hinge.get()) without.push_back(object->Clone());
        }
        // Length, elasticity and inertia stay the document's own, so the hinge is the only
        // difference. Where two hinges would both have to go, no run succeeds and the result is
        // null.
        const AnalysisResult result =
            BeamAnalysis::Run(document.BeamLength(), document.Elasticity(), document.Inertia(), without);
        if (result.Status() == AnalysisStatus::Analysed) return hinge.get();
    }
    return nullptr;
}

}  // namespace

std::string StandAdvice(const Document& document)
{
    const AnalysisResult& result = document.Analysis();
    switch (result.Status()) {
    case AnalysisStatus::TooFewSupports: return "Add supports: " + result.SupportScoreShortfall() + ".";
    case AnalysisStatus::CannotStand:
        if (const ObjectCast* hinge = MechanismHinge(document)) {
            const double place = PlaceOf(*hinge);
            bool supportLeft = false;
            bool supportRight = false;
            // A support exactly at the hinge counts as right of it, as the comparison is strict.
            for (const auto& object : document.Objects()) {
                const KindDescription* kind = object ? object->Description() : nullptr;
                if (kind == nullptr || kind->role != KindDescription::Role::Support) continue;
                (PlaceOf(*object) < place ? supportLeft : supportRight) = true;
            }
            // "7 m", "2.45 m": the place without trailing zeros.
            std::string at = SignificantDigits(place, 6);
            // "2.4500" becomes "2.45", and "7.000" first "7." and then "7". Without the test for a
            // point, "100" would shrink to "1".
            if (at.find('.') != std::string::npos) {
                at.erase(at.find_last_not_of('0') + 1);
                if (at.back() == '.') at.pop_back();
            }
            at += " m";
            const char* where = !supportRight  ? "between the hinge and the right end"
                                : !supportLeft ? "between the left end and the hinge"
                                               : "next to the hinge";
            return "The hinge at " + at + " makes the beam a mechanism: add a support " + where +
                   ", or remove the hinge.";
        }
        return "Add a support or move one: the supports must hold the beam at two places, or clamp it.";
    default: return {};
    }
}

}  // namespace stavon
