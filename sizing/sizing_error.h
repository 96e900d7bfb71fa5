// The failures of the sizing that are not the balance's: a geometry that makes
// no sense, a crossing of the two lines, a correlation used where it has no
// answer. Each carries its kind for the JSON forms.
#pragma once

#include <string>
#include <string_view>

#include "common/errors.h"

namespace orvanta {

inline constexpr const char* kGeometryKind = "geometry";
inline constexpr const char* kCrossingKind = "crossing";
inline constexpr const char* kCorrelationKind = "correlation";

class SizingError : public Error {
public:
    SizingError(const char* kind, const std::string& message) : Error(message), kind_(kind) {}
    // kGeometryKind, kCrossingKind or kCorrelationKind.
    const char* kind() const noexcept { return kind_; }
    // The stop's code that goes with the kind.
    StopCode code() const noexcept {
        const std::string_view kind = kind_;
        if (kind == kGeometryKind) return StopCode::SizingGeometry;
        if (kind == kCrossingKind) return StopCode::SizingCrossing;
        return StopCode::SizingCorrelation;
    }

private:
    const char* kind_;
};

}  // namespace orvanta
