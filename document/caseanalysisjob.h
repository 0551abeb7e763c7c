#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "document/caseanalysis.h"
#include "document/loadcases.h"
#include "document/objectcast.h"
#include "document/resultchoice.h"

namespace stavon {

class Document;

// The analysis of a beam's cases and the envelope of one result set, built away from the
// document: the job takes a copy of everything the analysis reads (lengths, stiffness, a
// clone of every object, the cases and combinations) on the document's thread, may then
// run on any thread while the document goes on, and its result is handed back with
// Document::AdoptCaseResults, which keeps it only if the beam is still as it was.
class CaseAnalysisJob {
public:
    CaseAnalysisJob(const Document& document, const ResultChoice& choice);
    ~CaseAnalysisJob();
    CaseAnalysisJob(const CaseAnalysisJob&) = delete;
    CaseAnalysisJob& operator=(const CaseAnalysisJob&) = delete;

    // Solves the cases and builds the envelope of the choice, telling progress (steps done,
    // steps in all; from any thread) as it goes. Stops when cancel becomes true (between
    // the steps) and returns false: nothing half built is then handed out.
    bool Run(const std::atomic<bool>& cancel, const std::function<void(int done, int total)>& progress);
    // After a Run that returned true: the analysis, and the revision it belongs to.
    std::unique_ptr<CaseAnalysis> TakeResult() { return std::move(m_result); }
    std::uint64_t Revision() const { return m_revision; }

    // A measure of what building the envelope of the choice costs: the supports times the
    // objects when a combination of the set has a factor on a patterned case (pattern
    // loading cuts such a case into a unit per span, each spread over every piece of the
    // beam), else 0.
    static double Work(const Document& document, const ResultChoice& choice);

private:
    double m_length;
    double m_elasticity;
    double m_inertia;
    std::vector<std::unique_ptr<ObjectCast>> m_objects;
    std::vector<long> m_caseIndexOfObject;
    std::vector<LoadCase> m_cases;
    std::vector<Combination> m_combinations;
    ResultChoice m_choice;
    std::uint64_t m_revision;
    std::unique_ptr<CaseAnalysis> m_result;
};

}  // namespace stavon
