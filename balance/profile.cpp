#include "balance/profile.h"

#include <array>
#include <vector>

#include "balance/coolant_path.h"
#include "balance/options.h"
#include "common/checked_math.h"
#include "coolants/coolants.h"

namespace orvanta {
namespace {

// T_TN marks the end it is to find with 0.
constexpr double kUnknownEnd = 0.0;

// What T_TN asks of the coolant besides a section's numbers.
struct Coolant {
    CoolantCode code;
    double pTN;
    PropertySet set;
};

// The coolant enters the section at inlet; writes where it leaves.
void Down(const Coolant& c, double Q, double G, double inlet, double& outlet) {
    double in = inlet;
    T_TN(c.code, Q, G, inlet, kUnknownEnd, c.pTN, in, outlet, c.set);
}

// The coolant leaves the section at outlet; writes where it enters.
void Up(const Coolant& c, double Q, double G, double outlet, double& inlet) {
    double out = outlet;
    T_TN(c.code, Q, G, kUnknownEnd, outlet, c.pTN, inlet, out, c.set);
}

// The flow through a branch beside a parallel group: the branch's share of the
// loads of both. The caller sums them left to right, branch first, so that
// three loads round as the formula writes them.
double BranchFlow(double Gtn, double Qbranch, double Qsum) {
    return Div(CheckFinite(Gtn * Qbranch), CheckSum(Qsum));
}

// The four sections' loads, and where their coolant flows and boundary
// temperatures go, by SectionKind.
struct ProfileFields {
    std::array<double, kSectionKindCount> Q;
    std::array<double*, kSectionKindCount> G, in, out;
};

std::size_t At(SectionKind kind) {
    return static_cast<std::size_t>(kind);
}

// A section's place on the path.
struct Place {
    std::size_t stage, branch, index;
    SectionKind kind;
};

// The scheme's path with the profile's steps along it: the flows first, then
// every section stepped up from the outlet back, then every section stepped
// down from the inlet on, then the sections between their neighbours. The
// table steps a section down only where the temperature ahead of it is known
// by then, and up only where the one after it is.
class PathFollower {
public:
    PathFollower(const CoolantStages& stages, const ProfileFields& f, double TtnB, double TtnE)
        : stages_(stages), f_(f), TtnB_(TtnB), TtnE_(TtnE) {
        for (std::size_t i = 0; i < stages.size(); ++i)
            for (std::size_t j = 0; j < stages[i].size(); ++j)
                for (std::size_t m = 0; m < stages[i][j].size(); ++m)
                    places_.push_back({i, j, m, stages[i][j][m]});
    }

    const std::vector<Place>& places() const { return places_; }

    // The coolant temperature just ahead of the section and just after it.
    double Ahead(const Place& p) const {
        if (p.index > 0) return *f_.out[At(stages_[p.stage][p.branch][p.index - 1])];
        if (p.stage == 0) return TtnB_;
        return *f_.out[At(stages_[p.stage - 1].back().back())];
    }
    double After(const Place& p) const {
        const CoolantBranch& branch = stages_[p.stage][p.branch];
        if (p.index + 1 < branch.size()) return *f_.in[At(branch[p.index + 1])];
        if (p.stage + 1 == stages_.size()) return TtnE_;
        return *f_.in[At(stages_[p.stage + 1].front().front())];
    }

private:
    const CoolantStages& stages_;
    const ProfileFields& f_;
    double TtnB_, TtnE_;
    std::vector<Place> places_;
};

void SplitFlows(const CoolantStages& stages, const ProfileFields& f, double Gtn) {
    std::array<bool, kSectionKindCount> onPath{};
    for (const CoolantStage& stage : stages)
        for (const CoolantBranch& branch : stage)
            for (const SectionKind kind : branch) onPath[At(kind)] = true;
    for (std::size_t k = 0; k < kSectionKindCount; ++k)
        if (!onPath[k]) *f.G[k] = 0.0;
    for (const CoolantStage& stage : stages) {
        if (stage.size() < 2) continue;
        const std::size_t side = At(stage[0].front());
        double sum = f.Q[side];
        for (auto kind = stage[1].rbegin(); kind != stage[1].rend(); ++kind) sum += f.Q[At(*kind)];
        *f.G[side] = BranchFlow(Gtn, f.Q[side], sum);
        const double rest = CheckFinite(Gtn - *f.G[side]);
        for (const SectionKind kind : stage[1]) *f.G[At(kind)] = rest;
    }
}

void FollowPath(const CoolantScheme& scheme, const Coolant& c, double Gtn, double TtnB, double TtnE,
                const ProfileFields& f) {
    SplitFlows(scheme.stages, f, Gtn);
    const PathFollower path(scheme.stages, f, TtnB, TtnE);
    const auto stepOf = [&](const Place& p) { return scheme.steps[At(p.kind)]; };
    for (auto p = path.places().rbegin(); p != path.places().rend(); ++p) {
        if (stepOf(*p) != CoolantStep::Up) continue;
        const std::size_t k = At(p->kind);
        *f.out[k] = path.After(*p);
        Up(c, f.Q[k], *f.G[k], *f.out[k], *f.in[k]);
    }
    for (const Place& p : path.places()) {
        if (stepOf(p) != CoolantStep::Down) continue;
        const std::size_t k = At(p.kind);
        *f.in[k] = path.Ahead(p);
        Down(c, f.Q[k], *f.G[k], *f.in[k], *f.out[k]);
    }
    for (const Place& p : path.places()) {
        if (stepOf(p) != CoolantStep::Between) continue;
        const std::size_t k = At(p.kind);
        *f.in[k] = path.Ahead(p);
        *f.out[k] = path.After(p);
    }
}

}  // namespace

void TTN_PRT(char ReheaterFlag, CoolantCode coolant, std::int32_t SectionSet,
             std::int32_t ReheaterPlacement, double Qek, double Qis, double Qpe, double Qpp,
             double Gtn, double pTN, double TtnB, double TtnE, double& Gek, double& Gis,
             double& Gpe, double& Gpp, double& TtnPPb, double& TtnPPe, double& TtnPeB,
             double& TtnPeE, double& TtnIsB, double& TtnIsE, double& TtnEkB, double& TtnEkE,
             PropertySet set) {
    Gek = Gis = Gpe = Gpp = Gtn;
    if (ReheaterFlag == kSectionAbsent) Gpp = 0.0;
    // The reheater flag and the set must agree on the reheater.
    const bool agree = (ReheaterFlag == kSectionAbsent && SectionSet != kSetWithReheater) ||
                       (ReheaterFlag == kSectionPresent && SectionSet == kSetWithReheater);
    const CoolantScheme* scheme =
        agree ? FindCoolantScheme(kOnceThrough, SectionSet, ReheaterPlacement, 0) : nullptr;
    if (scheme == nullptr) return;
    FollowPath(*scheme, {coolant, pTN, set}, Gtn, TtnB, TtnE,
               {{Qek, Qis, Qpe, Qpp},
                {&Gek, &Gis, &Gpe, &Gpp},
                {&TtnEkB, &TtnIsB, &TtnPeB, &TtnPPb},
                {&TtnEkE, &TtnIsE, &TtnPeE, &TtnPPe}});
}

void TTN_EC(CoolantCode coolant, std::int32_t SectionSet, std::int32_t SuperheaterPlacement,
            double Qek, double Qis, double Qpe, double Gtn, double pTN, double TtnB, double TtnE,
            double& Gek, double& Gis, double& Gpe, double& TtnPeB, double& TtnPeE, double& TtnIsB,
            double& TtnIsE, double& TtnEkB, double& TtnEkE, PropertySet set) {
    Gek = Gis = Gpe = Gtn;
    const CoolantScheme* scheme =
        FindCoolantScheme(kNaturalCirculation, SectionSet, 0, SuperheaterPlacement);
    if (scheme == nullptr) return;
    double noReheater[3] = {};  // its flow and ends, which no natural-circulation path has
    FollowPath(*scheme, {coolant, pTN, set}, Gtn, TtnB, TtnE,
               {{Qek, Qis, Qpe, 0.0},
                {&Gek, &Gis, &Gpe, &noReheater[0]},
                {&TtnEkB, &TtnIsB, &TtnPeB, &noReheater[1]},
                {&TtnEkE, &TtnIsE, &TtnPeE, &noReheater[2]}});
}

}  // namespace orvanta
