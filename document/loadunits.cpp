/*
 * Sorts the loads of a beam into numbered groups, so that a patterned case can act on one span at
 * a time. A plain case has one group, a patterned case one for each span or support that carries
 * load of it. If no object belongs to a patterned case, groupOfObject runs parallel to the
 * caller's list. Otherwise the plan owns copies of the objects, with distributed loads cut at the
 * supports, and groupOfObject runs parallel to plan.objects instead; ownObjects marks this second
 * form.
 */
#include "document/loadunits.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "document/kinddescription.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

// The places of the supports, ascending, of two closer than 1e-6 m the first.
std::vector<double> SupportPlaces(const std::vector<std::unique_ptr<ObjectCast>>& objects)
{
    std::vector<double> places;
    for (const auto& entry : objects) {
        if (!entry || !IsSupport(entry->Kind())) continue;
        const double x = PlaceOf(*entry);
        // A NaN would break the ordering std::sort relies on.
        if (std::isfinite(x)) places.push_back(x);
    }
    std::sort(places.begin(), places.end());
    std::vector<double> kept;
    for (double x : places) {
        // Measured from the last kept place, not the previous one: 0, 0.6e-6 and 1.2e-6 leave 0
        // and 1.2e-6.
        if (kept.empty() || x - kept.back() >= kLageToleranz) kept.push_back(x);
    }
    return kept;
}

// Units are numbered: spans 0 .. supports (span k ends at support k; the last one is the
// overhang right of the last support), then supports + 1 + j for the point loads on support j.
class UnitCutter {
public:
    // The places must be ascending, as SupportPlaces returns them, because the lookups are binary
    // searches.
    explicit UnitCutter(std::vector<double> supports) : m_supports(std::move(supports)) {}

    std::size_t SpanOf(double x) const
    {
        // Counts the supports at or left of x. With supports at 0, 5 and 9, x = 3 gives span 1, x
        // = 5 span 2 and x = 10 span 3, the right overhang.
        return static_cast<std::size_t>(std::upper_bound(m_supports.begin(), m_supports.end(), x) - m_supports.begin());
    }
    // The support within 1e-6 m of x, or -1.
    long SupportAt(double x) const
    {
        const auto next = std::lower_bound(m_supports.begin(), m_supports.end(), x - kLageToleranz);
        if (next != m_supports.end() && std::fabs(*next - x) < kLageToleranz) return next - m_supports.begin();
        return -1;
    }
    std::size_t PointUnit(double x) const
    {
        const long support = SupportAt(x);
        // A point load over a support belongs to neither neighbouring span: with supports at 0, 5
        // and 9, a load at 5 gets unit 3 + 1 + 1 = 5.
        return support >= 0 ? m_supports.size() + 1 + static_cast<std::size_t>(support) : SpanOf(x);
    }
    // The places inside (a, b) where a distributed load is cut, more than 1e-6 m from both ends.
    std::vector<double> CutsIn(double a, double b) const
    {
        std::vector<double> cuts;
        for (auto it = std::upper_bound(m_supports.begin(), m_supports.end(), a + kLageToleranz);
             it != m_supports.end() && *it < b - kLageToleranz; ++it) {
            cuts.push_back(*it);
        }
        return cuts;
    }

private:
    std::vector<double> m_supports;
};

}  // namespace

LoadGroupPlan PlanLoadGroups(double beamLength, const std::vector<std::unique_ptr<ObjectCast>>& objects,
                             const std::vector<long>& caseIndexOfObject, const std::vector<LoadCase>& cases)
{
    (void)beamLength;
    LoadGroupPlan plan;
    plan.groupsOfCase.resize(cases.size());
    const auto caseOf = [&](std::size_t i) { return i < caseIndexOfObject.size() ? caseIndexOfObject[i] : -1; };
    bool anyPatterned = false;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const long c = caseOf(i);
        if (c >= 0 && static_cast<std::size_t>(c) < cases.size() && cases[static_cast<std::size_t>(c)].pattern) anyPatterned = true;
    }
    for (std::size_t c = 0; c < cases.size(); ++c) {
        if (!cases[c].pattern) plan.groupsOfCase[c].push_back(plan.groupCount++);
    }
    const auto groupOfPlain = [&](long c) {
        // front() needs a group, which patterned cases lack at first; both callers have ruled
        // those out.
        return c >= 0 && static_cast<std::size_t>(c) < cases.size() ? plan.groupsOfCase[static_cast<std::size_t>(c)].front() : -1;
    };
    if (!anyPatterned) {
        plan.groupOfObject.resize(objects.size(), -1);
        for (std::size_t i = 0; i < objects.size(); ++i) plan.groupOfObject[i] = groupOfPlain(caseOf(i));
        if (plan.groupCount == 0) plan.groupCount = 1;
        return plan;
    }

    plan.ownObjects = true;
    const UnitCutter cutter(SupportPlaces(objects));
    // The group of each (patterned case, unit), made when the unit gets its first load.
    std::map<std::pair<long, std::size_t>, int> unitGroups;
    const auto add = [&](std::unique_ptr<ObjectCast> object, int group) {
        plan.objects.push_back(std::move(object));
        plan.groupOfObject.push_back(group);
    };
    const auto unitGroup = [&](long c, std::size_t unit) {
        // The number offered is used only if the key is new: at groupCount 3 the first load of a
        // unit gets group 3 and the count becomes 4, while the next load there gets 3 again.
        auto [it, made] = unitGroups.try_emplace({c, unit}, plan.groupCount);
        if (made) {
            ++plan.groupCount;
            plan.groupsOfCase[static_cast<std::size_t>(c)].push_back(it->second);
        }
        return it->second;
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& entry = objects[i];
        // Dropped nulls and cut loads shift positions, so an index into objects is not one into
        // plan.objects.
        if (!entry) continue;
        const long c = caseOf(i);
        const bool patterned = c >= 0 && static_cast<std::size_t>(c) < cases.size() && cases[static_cast<std::size_t>(c)].pattern;
        if (!IsLoad(entry->Kind())) {
            add(entry->Clone(), -1);
            continue;
        }
        if (!patterned) {
            add(entry->Clone(), groupOfPlain(c));
            continue;
        }
        const double a = PlaceOf(*entry);
        const double b = FarEndOf(*entry);
        const KindDescription* kind = entry->Description();
        const bool spread = kind != nullptr && kind->piece != nullptr;
        if (!spread || !(std::isfinite(a) && std::isfinite(b) && b > a)) {
            // Point loads and couples (and loads that act nowhere or are not finite) stay whole.
            const std::size_t unit = spread ? cutter.SpanOf(a) : cutter.PointUnit(a);
            add(entry->Clone(), unitGroup(c, std::isfinite(a) ? unit : 0));
            continue;
        }
        std::vector<double> cuts = cutter.CutsIn(a, b);
        if (cuts.empty()) {
            // The midpoint decides, since a load may start a hair before a support without being
            // cut there: with supports at 0, 5 and 9, a load from 4.9999995 to 9 belongs to span
            // 2, though its start lies in span 1.
            add(entry->Clone(), unitGroup(c, cutter.SpanOf(0.5 * (a + b))));
            continue;
        }
        cuts.insert(cuts.begin(), a);
        cuts.push_back(b);
        // With supports at 0, 5 and 9, a load from 2 to 11 has the list 2, 5, 9, 11 and becomes
        // the pieces 2 to 5, 5 to 9 and 9 to 11 in spans 1, 2 and 3.
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double from = cuts[k];
            const double to = cuts[k + 1];
            add(kind->piece(*entry, from, to), unitGroup(c, cutter.SpanOf(0.5 * (from + to))));
        }
    }
    if (plan.groupCount == 0) plan.groupCount = 1;
    return plan;
}

}  // namespace stavon
