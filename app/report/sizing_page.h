// The report's sizing page: the Surfaces table of every section (area, tube
// length, mean U, the film coefficients' ranges, the largest heat flux and
// the hottest wall with where they lie, the dryout point), the total area and
// tube mass, the sizing's warnings, or the sizing's stop in their place; then
// the tube geometry it was sized with, and whether those are the defaults.
#pragma once

#include <QString>
#include <QTextDocument>
#include <optional>
#include <vector>

#include "case/case_sizing.h"
#include "case/sg_case.h"
#include "sizing/geometry.h"

namespace orvanta {

struct ReportSizing {
    CaseSizing sizing;
    Geometry geometry;                  // the tubes sized
    bool defaultGeometry;               // the defaults, the case having none of its own
    std::vector<SectionKind> sections;  // the scheme's, for the geometry table
};

// What the page shows of a case sized with its own geometry, or the defaults
// when it has none.
ReportSizing ReportSizingOf(const SgCase& sg, const CaseSizing& sizing,
                            const std::optional<Geometry>& geometry);

// The page in the report's digits and decimal separator.
void BuildSizingPage(const ReportSizing& sizing, int digits, const QString& decimalSeparator,
                     QTextDocument& doc);

}  // namespace orvanta
