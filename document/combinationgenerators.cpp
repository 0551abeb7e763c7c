/*
 * Turns the list of load cases into rows of factors, stored by case id, while psi0 and live refer
 * to positions in that list.
 */
#include "document/combinationgenerators.h"

namespace stavon {

namespace {

constexpr double kDefaultPsi0 = 0.7;

}  // namespace

std::vector<Combination> Eurocode1990Combinations(const std::vector<LoadCase>& cases, const std::vector<double>& psi0)
{
    // A psi0 list shorter than cases is allowed; the cases past its end take the default.
    const auto psiOf = [&](std::size_t k) { return k < psi0.size() ? psi0[k] : kDefaultPsi0; };
    std::vector<Combination> rows;
    std::vector<Combination> serviceability;
    for (std::size_t lead = 0; lead < cases.size(); ++lead) {
        // Without a variable case the result is empty, with no row for the permanent cases alone.
        if (cases[lead].action != CaseAction::Variable) continue;
        Combination full{"ULS " + cases[lead].name, LimitState::ULS, {}};
        Combination favourable{"ULS " + cases[lead].name + " (G favourable)", LimitState::ULS, {}};
        Combination sls{"SLS " + cases[lead].name, LimitState::SLS, {}};
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const int id = cases[k].id;
            if (cases[k].action == CaseAction::Permanent) {
                full.SetFactor(id, 1.35);
                favourable.SetFactor(id, 1.0);
                sls.SetFactor(id, 1.0);
            } else {
                // With psi0 0.7 an accompanying case gets 1.5 * 0.7 = 1.05 here and 0.7 in the SLS
                // row.
                const double uls = k == lead ? 1.5 : 1.5 * psiOf(k);
                full.SetFactor(id, uls);
                favourable.SetFactor(id, uls);
                sls.SetFactor(id, k == lead ? 1.0 : psiOf(k));
            }
        }
        rows.push_back(std::move(full));
        rows.push_back(std::move(favourable));
        serviceability.push_back(std::move(sls));
    }
    // Collected apart so that they follow every ULS row: two variable cases give four ULS rows,
    // then two SLS.
    rows.insert(rows.end(), serviceability.begin(), serviceability.end());
    return rows;
}

std::vector<Combination> Asce7Combinations(const std::vector<LoadCase>& cases, std::size_t live)
{
    Combination dead{"1.4D", LimitState::ULS, {}};
    Combination live16{"1.2D + 1.6L", LimitState::ULS, {}};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const int id = cases[k].id;
        if (cases[k].action == CaseAction::Permanent) {
            dead.SetFactor(id, 1.4);
            live16.SetFactor(id, 1.2);
        } else {
            // If live is past the end or at a permanent case, no case gets 1.6.
            live16.SetFactor(id, k == live ? 1.6 : 0.5);
        }
    }
    return {dead, live16};
}

}  // namespace stavon
