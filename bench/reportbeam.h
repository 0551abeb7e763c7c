#pragma once

#include <memory>
#include <string>

#include "document/document.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"

namespace stavon::bench {

// The report benchmark's beam: 200 objects on 20 spans of 5 m (21 supports, hinged at the
// left, rollers after), case G (permanent) a uniform load on every span, case Q (variable,
// patterned) a uniform load on every span, case W (variable) point loads; the loads fill up
// the 200 objects with point loads of W. Ten combinations: six ULS and four SLS.
inline std::unique_ptr<Document> BuildReportBeam()
{
    constexpr int kSpans = 20;
    constexpr int kObjects = 200;
    constexpr double kSpan = 5.0;
    auto document = std::make_unique<Document>(kSpans * kSpan);
    document->AddObject(std::make_unique<HingedSupport>(0.0));
    for (int i = 1; i <= kSpans; ++i) document->AddObject(std::make_unique<RollerSupport>(i * kSpan));
    document->EditCase(0, {0, "G", CaseAction::Permanent, false});
    int q = -1;
    int w = -1;
    document->AddCase({0, "Q", CaseAction::Variable, true}, &q);
    document->AddCase({0, "W", CaseAction::Variable, false}, &w);
    const int g = document->Cases()[0].id;
    for (int i = 0; i < kSpans; ++i) {
        document->AddObject(std::make_unique<LinearDistributedLoad>(i * kSpan, 4.0 + i % 3, kSpan), g);
        document->AddObject(std::make_unique<LinearDistributedLoad>(i * kSpan, 3.0, kSpan), q);
    }
    for (int k = 0; static_cast<int>(document->Objects().size()) < kObjects; ++k) {
        const double x = 0.37 + k * (kSpans * kSpan - 1.0) / (kObjects - 3 * kSpans - 1);
        document->AddObject(std::make_unique<PointLoad>(x, 2.0 + k % 5), w);
    }
    const double uls[6][3] = {{1.35, 1.5, 0}, {1.35, 0, 1.5}, {1.35, 1.5, 1.05}, {1.35, 1.05, 1.5}, {1.0, 1.5, 0}, {1.0, 0, 1.5}};
    for (int i = 0; i < 6; ++i) {
        Combination c{"ULS " + std::to_string(i + 1), LimitState::ULS, {}};
        c.SetFactor(g, uls[i][0]);
        c.SetFactor(q, uls[i][1]);
        c.SetFactor(w, uls[i][2]);
        document->AddCombination(c);
    }
    const double sls[4][3] = {{1, 1, 0}, {1, 0, 1}, {1, 1, 0.7}, {1, 0.7, 1}};
    for (int i = 0; i < 4; ++i) {
        Combination c{"SLS " + std::to_string(i + 1), LimitState::SLS, {}};
        c.SetFactor(g, sls[i][0]);
        c.SetFactor(q, sls[i][1]);
        c.SetFactor(w, sls[i][2]);
        document->AddCombination(c);
    }
    return document;
}

}  // namespace stavon::bench
