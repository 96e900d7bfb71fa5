#include "app/report/sizing_page.h"

#include <functional>
#include <optional>

#include "app/report/report_html.h"
#include "case/study_input.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

// One row of the Surfaces table: its label and each section's cell.
struct SurfaceRow {
    const char* label;
    std::function<QString(const SectionSizing&)> cell;
};

}  // namespace

ReportSizing ReportSizingOf(const SgCase& sg, const CaseSizing& sizing,
                            const std::optional<Geometry>& geometry) {
    ReportSizing r{sizing, geometry.value_or(DefaultGeometry()), !geometry.has_value(), {}};
    for (int s = 0; s < kSectionKindCount; ++s)
        if (SchemeHasSection(sg, static_cast<SectionKind>(s)))
            r.sections.push_back(static_cast<SectionKind>(s));
    return r;
}

void BuildSizingPage(const ReportSizing& r, int digits, const QString& decimalSeparator,
                     QTextDocument& doc) {
    const std::string separator = decimalSeparator.toStdString();
    const auto number = [&](double x) { return Escaped(FormatDigits(x, digits, separator)); };
    const auto range = [&](const MinMax& v) {
        return number(v[0]) + QString::fromUtf8(" … ") + number(v[1]);
    };
    const QString none = QString::fromUtf8("—");
    // A section without load has no film, flux or wall to speak of.
    const auto loaded = [&](const std::function<QString(const SectionSizing&)>& cell) {
        return [cell, none](const SectionSizing& s) { return s.area > 0 ? cell(s) : none; };
    };
    const SurfaceRow rows[] = {
        {"area, m²", [&](const SectionSizing& s) { return number(s.area); }},
        {"tube length, m", [&](const SectionSizing& s) { return number(s.length); }},
        {"U mean, W/(m²·K)", [&](const SectionSizing& s) { return number(s.U_mean); }},
        {"α coolant, W/(m²·K)",
         loaded([&](const SectionSizing& s) { return range(s.alphaCoolant); })},
        {"α water, W/(m²·K)", loaded([&](const SectionSizing& s) { return range(s.alphaWater); })},
        {"q max, W/m²", loaded([&](const SectionSizing& s) { return number(s.qMax); })},
        {"q max at, of load", loaded([&](const SectionSizing& s) { return number(s.qMaxAt); })},
        {"wall max, °C", loaded([&](const SectionSizing& s) { return number(s.tWallMax); })},
        {"wall max at, of load",
         loaded([&](const SectionSizing& s) { return number(s.tWallMaxAt); })},
        {"dryout at, of load",
         [&](const SectionSizing& s) { return s.dryoutAt ? number(*s.dryoutAt) : none; }},
    };

    QString html = Heading2(QStringLiteral("Sizing"));
    html +=
        QStringLiteral("<p>") +
        (r.defaultGeometry
             ? QStringLiteral("Sized with the default tube geometry: the case has none of its own.")
             : QStringLiteral("Sized with the case's own tube geometry.")) +
        QStringLiteral("</p>");
    html += Heading2(QStringLiteral("Surfaces"));
    if (const std::optional<CaseFailure>& failure = r.sizing.failure) {
        html += QStringLiteral("<p>The sizing stopped (") + Escaped(failure->kind) +
                QStringLiteral("): ") + Escaped(failure->message) + QStringLiteral("</p>");
    } else if (const std::optional<Sizing>& z = r.sizing.sizing) {
        QStringList head{QString()};
        for (const SectionSizing& s : z->sections) head << Escaped(SectionName(s.kind));
        QString table = Row(head);
        for (const SurfaceRow& row : rows) {
            QStringList cells{QString::fromUtf8(row.label)};
            for (const SectionSizing& s : z->sections) cells << row.cell(s);
            table += Row(cells);
        }
        html += Table(table);
        html += QStringLiteral("<p>Total area ") + number(z->totalArea) +
                QString::fromUtf8(" m², tube mass ") + number(z->tubeMass) +
                QStringLiteral(" kg</p>");
        html += Heading2(QStringLiteral("Sizing warnings")) + ItemList(z->warnings);
    }

    html += Heading2(QStringLiteral("Tube geometry"));
    QStringList head{QString()};
    for (const SectionKind section : r.sections) head << Escaped(SectionName(section));
    QString table = Row(head);
    for (const GeometryKey& key : kGeometryKeys) {
        QString label = Escaped(key.caption);
        if (*key.unit != '\0') label += QStringLiteral(", ") + Escaped(key.unit);
        QStringList cells{label};
        for (const SectionKind section : r.sections)
            cells << number(r.geometry[section].*key.member);
        table += Row(cells);
    }
    html += Table(table);
    doc.setHtml(html);
}

}  // namespace orvanta
