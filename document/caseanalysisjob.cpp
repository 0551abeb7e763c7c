/*
 * Runs a CaseAnalysis on copies of a document's beam data, so the solving does not touch the
 * document. The constructor reads the document, Run solves and builds the envelope that the choice
 * needs, and TakeResult hands the analysis over. Cancelling works through an exception thrown from
 * the analysis's progress call and caught in Run. Work estimates beforehand what that envelope
 * costs.
 */
#include "document/caseanalysisjob.h"

#include "document/document.h"
#include "document/supportcast.h"

namespace stavon {

namespace {

// Thrown from the progress report to leave the building when it is cancelled.
struct Cancelled {};

}  // namespace

CaseAnalysisJob::CaseAnalysisJob(const Document& document, const ResultChoice& choice)
    : m_length(document.BeamLength()),
      m_elasticity(document.Elasticity()),
      m_inertia(document.Inertia()),
      m_cases(document.Cases()),
      m_combinations(document.Combinations()),
      m_choice(choice),
      m_revision(document.Revision())
{
    const auto& objects = document.Objects();
    m_objects.reserve(objects.size());
    m_caseIndexOfObject.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // An empty entry stays as null, so that m_objects and m_caseIndexOfObject keep the same
        // indices.
        m_objects.push_back(objects[i] ? objects[i]->Clone() : nullptr);
        m_caseIndexOfObject.push_back(document.CaseIndexOfObject(i));
    }
}

CaseAnalysisJob::~CaseAnalysisJob() = default;

bool CaseAnalysisJob::Run(const std::atomic<bool>& cancel, const std::function<void(int, int)>& progress)
{
    if (cancel) return false;
    auto analysis = std::make_unique<CaseAnalysis>(m_length, m_elasticity, m_inertia, m_objects, m_caseIndexOfObject, m_cases,
                                                   m_combinations);
    // Solving the groups reports no progress and cannot be interrupted, so cancel is looked at
    // just before and just after it.
    if (cancel) return false;
    analysis->SetProgress([&](int done, int total) {
        if (cancel) throw Cancelled{};
        if (progress) progress(done, total);
    });
    try {
        // Only envelopes are built ahead. For a plain case or combination the solved groups are
        // enough, and the sum is made when it is asked for.
        if (m_choice.kind == ResultChoice::Kind::Envelope && analysis->HasState(m_choice.state)) {
            analysis->StateEnvelope(m_choice.state);
        } else if (m_choice.kind == ResultChoice::Kind::Combination && m_choice.index < m_combinations.size() &&
                   analysis->IsEnvelope(m_choice.index)) {
            analysis->CombinationEnvelope(m_choice.index);
        }
    } catch (const Cancelled&) {
        return false;
    }
    // The callback holds references to cancel and progress, which belong to this call. It must be
    // removed before the analysis outlives Run, or a later envelope would call into them.
    analysis->SetProgress({});
    m_result = std::move(analysis);
    // A cancel that comes after the last step still gives false, although m_result is set by then;
    // callers go by the return value.
    return !cancel;
}

double CaseAnalysisJob::Work(const Document& document, const ResultChoice& choice)
{
    const auto& cases = document.Cases();
    const auto& combinations = document.Combinations();
    auto patterned = [&](const Combination& c) {
        for (const LoadCase& lc : cases) {
            if (lc.pattern && c.FactorOf(lc.id) != 0.0) return true;
        }
        return false;
    };
    // Follows the same choice as Run, so a set without a patterned combination, or an index out of
    // range, costs 0.
    bool any = false;
    if (choice.kind == ResultChoice::Kind::Envelope) {
        for (const Combination& c : combinations) any = any || (c.state == choice.state && patterned(c));
    } else if (choice.kind == ResultChoice::Kind::Combination && choice.index < combinations.size()) {
        any = patterned(combinations[choice.index]);
    }
    if (!any) return 0.0;
    double supports = 0.0;
    for (const auto& object : document.Objects()) {
        if (dynamic_cast<const SupportCast*>(object.get()) != nullptr) supports += 1.0;
    }
    // With 4 supports among 10 objects this gives 40. Empty entries count as objects but not as
    // supports.
    return supports * static_cast<double>(document.Objects().size());
}

}  // namespace stavon
