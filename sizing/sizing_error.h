// The failures of the sizing that are not the balance's: a geometry that makes
// no sense, a crossing of the two lines, a correlation used where it has no
// answer. Each carries its kind as data; the JSON forms name it.
#pragma once

#include <string>

#include "common/errors.h"

namespace orvanta {

enum class SizingErrorKind { Geometry, Crossing, Correlation };

// "geometry", "crossing" or "correlation", as the JSON forms write the kind.
constexpr const char* SizingErrorKindName(SizingErrorKind kind) {
    switch (kind) {
        case SizingErrorKind::Geometry:
            return "geometry";
        case SizingErrorKind::Crossing:
            return "crossing";
        case SizingErrorKind::Correlation:
            return "correlation";
    }
    return "correlation";
}

// The stop's code that goes with the kind.
constexpr StopCode SizingStopCode(SizingErrorKind kind) {
    switch (kind) {
        case SizingErrorKind::Geometry:
            return StopCode::SizingGeometry;
        case SizingErrorKind::Crossing:
            return StopCode::SizingCrossing;
        case SizingErrorKind::Correlation:
            return StopCode::SizingCorrelation;
    }
    return StopCode::SizingCorrelation;
}

class SizingError : public Error {
public:
    SizingError(SizingErrorKind kind, const std::string& message) : Error(message), kind_(kind) {}
    SizingErrorKind kind() const noexcept { return kind_; }
    const char* kindName() const noexcept { return SizingErrorKindName(kind_); }
    StopCode code() const noexcept { return SizingStopCode(kind_); }

private:
    SizingErrorKind kind_;
};

}  // namespace orvanta
