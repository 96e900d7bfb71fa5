#include "sizing/surface_integral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/checked_math.h"
#include "common/errors.h"
#include "common/format.h"

namespace orvanta {
namespace {

// The Kronrod nodes of [−1, 1] from the end to the centre and their weights;
// every second node (1, 3, 5) with the centre is a Gauss node (Piessens et al.
// 1983, QUADPACK qk15).
constexpr std::array<double, 8> kNodes = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
constexpr std::array<double, 8> kKronrod = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr std::array<double, 4> kGauss = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// One piece of the breaks and the change of variable q(u), u from 0 to 1, its
// rules take it through: q = a + w·u, a + w·u² to flatten a power at its
// start, b − w·(1 − u)² at its end, a + w·u²(3 − 2u) at both.
struct Part {
    double a, w;
    bool start, end;

    double At(double u) const {
        if (start && end) return a + w * (u * u * (3 - 2 * u));
        if (start) return a + w * (u * u);
        if (end) return a + w - w * ((1 - u) * (1 - u));
        return a + w * u;
    }
    double Slope(double u) const {
        if (start && end) return w * (6 * u * (1 - u));
        if (start) return w * (2 * u);
        if (end) return w * (2 * (1 - u));
        return w;
    }
};

// [u0, u1] of a part.
struct Piece {
    double u0, u1, value, error;
    std::size_t part;
};

Piece Rule(const std::function<double(double)>& f, const std::vector<Part>& parts, std::size_t part,
           double u0, double u1) {
    const Part& p = parts[part];
    const double b = p.a + p.w;
    const auto g = [&](double u) {
        // Inside the part even where the change of variable rounds onto an end.
        const double q = std::clamp(p.At(u), std::nextafter(p.a, b), std::nextafter(b, p.a));
        return CheckFinite(f(q)) * p.Slope(u);
    };
    const double centre = 0.5 * (u0 + u1), half = 0.5 * (u1 - u0);
    const double fc = CheckFinite(g(centre));
    double kronrod = kKronrod[7] * fc, gauss = kGauss[3] * fc;
    for (int i = 0; i < 7; ++i) {
        const double dx = half * kNodes[i];
        const double pair = CheckFinite(g(centre - dx)) + CheckFinite(g(centre + dx));
        kronrod += kKronrod[i] * pair;
        if (i % 2 == 1) gauss += kGauss[i / 2] * pair;
    }
    return {u0, u1, CheckFinite(kronrod * half), CheckFinite(std::fabs((kronrod - gauss) * half)),
            part};
}

bool LessError(const Piece& x, const Piece& y) {
    return x.error < y.error;
}

}  // namespace

Integral IntegrateByPieces(const std::function<double(double)>& f,
                           const std::vector<double>& breaks, double relTol, const char* what) {
    return IntegrateByPieces(f, breaks, {}, relTol, what);
}

PieceEstimate RombergEstimate(const std::vector<double>& values, double a, double b) {
    const std::size_t intervals = values.size() - 1;
    if (values.size() < 5 || (intervals & (intervals - 1)) != 0)
        throw CalculationError(StopCode::BadArgument, "Romberg: " + std::to_string(values.size()) +
                                                          " values are not 2^k + 1 with k >= 2");
    // diagonal[k]: the trapezoid sum on every 2^(K−k)-th value (K levels in
    // all), extrapolated k times.
    std::vector<double> previous, row, diagonal;
    for (std::size_t step = intervals; step >= 1; step /= 2) {
        double sum = 0.5 * (values.front() + values.back());
        for (std::size_t i = step; i < intervals; i += step) sum += values[i];
        row = {sum * (b - a) * static_cast<double>(step) / static_cast<double>(intervals)};
        double factor = 1;
        for (std::size_t m = 1; m <= previous.size(); ++m) {
            factor *= 4;
            row.push_back(row[m - 1] + (row[m - 1] - previous[m - 1]) / (factor - 1));
        }
        diagonal.push_back(row.back());
        previous = row;
    }
    // The last two corrections, so that one that vanishes by chance does not
    // pass for convergence.
    const std::size_t k = diagonal.size() - 1;
    const double error =
        std::fabs(diagonal[k] - diagonal[k - 1]) + std::fabs(diagonal[k - 1] - diagonal[k - 2]);
    return {CheckFinite(diagonal[k]), CheckFinite(error)};
}

Integral IntegrateByPieces(const std::function<double(double)>& f,
                           const std::vector<double>& breaks, const std::vector<PieceHints>& hints,
                           double relTol, const char* what) {
    std::vector<Piece> heap;
    std::vector<Part> parts;
    for (std::size_t i = 1; i < breaks.size(); ++i) {
        if (!(breaks[i] > breaks[i - 1])) continue;
        const PieceHints hint = i - 1 < hints.size() ? hints[i - 1] : PieceHints{};
        parts.push_back(
            {breaks[i - 1], breaks[i] - breaks[i - 1], hint.powerAtStart, hint.powerAtEnd});
        if (hint.first)
            heap.push_back({0, 1, hint.first->value, hint.first->error, parts.size() - 1});
        else
            heap.push_back(Rule(f, parts, parts.size() - 1, 0, 1));
    }
    std::make_heap(heap.begin(), heap.end(), LessError);
    const auto total = [&](double Piece::*part) {
        double sum = 0;
        for (const Piece& p : heap) sum += p.*part;
        return sum;
    };
    for (;;) {
        const double value = total(&Piece::value), error = total(&Piece::error);
        if (error <= relTol * std::fabs(value))
            return {value, error, static_cast<int>(heap.size())};
        if (static_cast<int>(heap.size()) >= kMaxSubintervals)
            throw CalculationError(
                StopCode::SizingNoConvergence,
                std::string(what) + ": the integral has not reached a relative " + "accuracy of " +
                    FormatShortest(relTol) + " in " + std::to_string(kMaxSubintervals) + " pieces");
        std::pop_heap(heap.begin(), heap.end(), LessError);
        const Piece worst = heap.back();
        heap.pop_back();
        const double mid = 0.5 * (worst.u0 + worst.u1);
        const Part& part = parts[worst.part];
        if (!(part.At(mid) > part.At(worst.u0) && part.At(mid) < part.At(worst.u1)))
            throw CalculationError(StopCode::SizingNoConvergence,
                                   std::string(what) + ": the integrand is not smooth enough " +
                                       "to integrate near " + FormatShortest(part.At(mid)));
        heap.push_back(Rule(f, parts, worst.part, worst.u0, mid));
        std::push_heap(heap.begin(), heap.end(), LessError);
        heap.push_back(Rule(f, parts, worst.part, mid, worst.u1));
        std::push_heap(heap.begin(), heap.end(), LessError);
    }
}

}  // namespace orvanta
