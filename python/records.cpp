/*
 * Builds the calculator's JSON records from the case layer's sizings, diagrams and failures as
 * ordered_json, and ToPython turns any such record into nested Python objects. The builders only
 * assemble JSON; the conversion to Python comes after, in one separate walk. ordered_json keeps
 * keys in insertion order, and each builder inserts them in a fixed order, so the key order is the
 * same on every call. A diagram and its local sizing are matched by position: section k of the
 * diagram and point i within it read entry [k][i] of the sizing.
 */
#include "python/records.h"

#include <array>

#include "case/study_target.h"

namespace orvanta::python {

// Recurses through objects and arrays; null, and any type not listed in the switch, becomes None.
py::object ToPython(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            py::dict object;
            // items() walks keys in insertion order, and a Python dict keeps the order it was
            // filled in, so the dict's key order matches the record's.
            for (const auto& [key, item] : value.items()) object[py::str(key)] = ToPython(item);
            return object;
        }
        case nlohmann::json::value_t::array: {
            py::list list;
            for (const auto& item : value) list.append(ToPython(item));
            return list;
        }
        case nlohmann::json::value_t::number_float:
            return py::float_(value.get<double>());
        case nlohmann::json::value_t::number_integer:
            return py::int_(value.get<std::int64_t>());
        // Reading unsigned values as uint64 keeps numbers above the int64 maximum from wrapping
        // negative.
        case nlohmann::json::value_t::number_unsigned:
            return py::int_(value.get<std::uint64_t>());
        case nlohmann::json::value_t::string:
            return py::str(value.get<std::string>());
        case nlohmann::json::value_t::boolean:
            return py::bool_(value.get<bool>());
        default:
            return py::none();
    }
}

nlohmann::ordered_json FailureRecord(const CaseFailure& failure) {
    return {{"kind", failure.kind}, {"message", failure.message}};
}

namespace {

// Index 0 goes first: {2.5, 3.0} becomes [2.5, 3.0].
nlohmann::ordered_json Pair(const std::array<double, 2>& v) {
    return nlohmann::ordered_json::array({v[0], v[1]});
}

// An empty optional becomes an explicit null, so the key is always present in the record.
nlohmann::ordered_json OrNull(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json SectionSizingRecord(const SectionSizing& s) {
    return {{"section", SectionName(s.kind)},
            {"area", s.area},
            {"length", s.length},
            {"U_mean", s.U_mean},
            {"alpha_coolant", Pair(s.alphaCoolant)},
            {"alpha_water", Pair(s.alphaWater)},
            {"q_max", s.qMax},
            {"q_max_at", s.qMaxAt},
            {"t_wall_max", s.tWallMax},
            {"t_wall_max_at", s.tWallMaxAt},
            {"coolant_velocity", Pair(s.coolantVelocity)},
            {"water_mass_flux", Pair(s.waterMassFlux)},
            {"water_velocity", Pair(s.waterVelocity)},
            {"Re_coolant", Pair(s.ReCoolant)},
            {"Pe_coolant", Pair(s.PeCoolant)},
            {"Re_water", Pair(s.ReWater)},
            {"dryout_at", OrNull(s.dryoutAt)}};
}

// The local values at point i of section k, where the sizing went through.
const LocalSizing* LocalAt(const DiagramSizing* z, std::size_t k, std::size_t i) {
    // A null z, or one with no sections at all, means there is no local sizing. A point index past
    // section k's points also gives nullptr, so that point keeps its short form.
    if (z == nullptr || z->sections.empty() || i >= z->sections[k].size()) return nullptr;
    return &z->sections[k][i];
}

nlohmann::ordered_json DiagramSectionRecord(const DiagramSection& s, const DiagramSizing* z,
                                            std::size_t k) {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        const DiagramPoint& p = s.points[i];
        // A point starts as [q, tCoolant, tWater]. With local values it grows to seven entries:
        // [q, tCoolant, tWater, U, alphaCoolant, alphaWater, qOuter]. Readers must therefore
        // accept rows of both lengths.
        nlohmann::ordered_json point = {p.q, p.tCoolant, p.tWater};
        if (const LocalSizing* l = LocalAt(z, k, i))
            for (const double v : {l->U, l->alphaCoolant, l->alphaWater, l->qOuter})
                point.push_back(v);
        points.push_back(point);
    }
    // dtMinAt is written only when dtMin holds a value; otherwise both keys are null.
    return {{"section", SectionName(s.kind)},
            {"load", s.load},
            {"coolant_flow", s.coolantFlow},
            {"coolant_in", s.coolantIn},
            {"coolant_out", s.coolantOut},
            {"water_in", s.waterIn},
            {"water_out", s.waterOut},
            {"dt_min", OrNull(s.dtMin)},
            {"dt_min_at", s.dtMin ? nlohmann::ordered_json(s.dtMinAt) : nullptr},
            {"points", points}};
}

}  // namespace

// Sections keep the order of z.sections. warnings is stored as whatever JSON nlohmann makes of
// that member.
nlohmann::ordered_json SizingRecord(const Sizing& z) {
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    for (const SectionSizing& s : z.sections) sections.push_back(SectionSizingRecord(s));
    nlohmann::ordered_json record;
    record["sections"] = sections;
    record["total"] = {{"area", z.totalArea}, {"tube_mass", z.tubeMass}};
    record["warnings"] = z.warnings;
    return record;
}

nlohmann::ordered_json DiagramRecord(const Diagram& d, const std::optional<CaseFailure>& headsStop,
                                     const DiagramSizing* z) {
    nlohmann::ordered_json sections = nlohmann::ordered_json::array();
    // k is passed along with the section so that LocalAt reads the sizing entry at the same
    // position.
    for (std::size_t k = 0; k < d.sections.size(); ++k)
        sections.push_back(DiagramSectionRecord(d.sections[k], z, k));
    nlohmann::ordered_json record;
    record["sections"] = sections;
    // Without a pinch section the whole pinch entry is null, not an object with null fields.
    record["pinch"] =
        d.pinchSection
            ? nlohmann::ordered_json{{"section", SectionName(*d.pinchSection)}, {"dt", d.pinch}}
            : nlohmann::ordered_json(nullptr);
    record["crossed"] = d.crossed;
    record["balance_error"] =
        headsStop ? FailureRecord(*headsStop) : nlohmann::ordered_json(nullptr);
    // sizing_error appears only when a local sizing is given, and then it is null when that sizing
    // has no failure; a record built without z has no such key.
    if (z != nullptr)
        record["sizing_error"] =
            z->failure ? FailureRecord(*z->failure) : nlohmann::ordered_json(nullptr);
    return record;
}

// Each target from SizedTargets is evaluated against the calculated case and this sizing. Targets
// with no value are left out. A repeated name keeps the last value. With no values the result is
// {}, never null, because it starts as an empty object.
nlohmann::ordered_json SizedRecord(const SgCase& calculated, const Sizing& sizing) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const SizingTarget& t : SizedTargets(calculated)) {
        const StudyTarget target(t);
        if (const std::optional<double> v = target.valueIn(calculated, &sizing))
            values[target.name()] = *v;
    }
    return values;
}

}  // namespace orvanta::python
