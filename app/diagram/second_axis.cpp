/*
 * Turns each section's local sizings into one series of the chosen quantity, with its axis caption
 * and name, keeping every section's values apart in the diagram's order.
 */
#include "app/diagram/second_axis.h"

namespace orvanta {
namespace {

constexpr double kWPerKW = 1000;

}  // namespace

std::optional<SecondSeries> SecondSeriesOf(SecondAxis axis, const LocalSizings& along) {
    if (axis == SecondAxis::None) return std::nullopt;
    const bool flux = axis == SecondAxis::HeatFlux;
    SecondSeries series{flux ? QString::fromUtf8("q, kW/m²") : QString::fromUtf8("U, W/(m²·K)"),
                        flux ? QStringLiteral("heat flux") : QStringLiteral("U"),
                        {}};
    for (const std::vector<LocalSizing>& section : along) {
        std::vector<double>& values = series.values.emplace_back();
        // qOuter is divided by 1000 to give the kW/m² of the caption; U is plotted as it comes.
        for (const LocalSizing& l : section) values.push_back(flux ? l.qOuter / kWPerKW : l.U);
    }
    return series;
}

}  // namespace orvanta
