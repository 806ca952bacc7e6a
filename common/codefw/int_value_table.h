// A module's host value tables: the value vocabulary of INT_Data::GetValue (for each value id,
// the one operation of the host's forces data that gives it, its arguments, what is made of the
// answer and what stands for a failed call), and the host codes of its section properties and
// material items.
#pragma once

#include <optional>
#include <span>

#include "hostapi/host_forces_data.h"

namespace codefw {

struct ValueQuery {
    enum class Kind {
        Plain,          // plain()
        OneArg,         // one(first)
        TwoArgs,        // two(first, second)
        SegmentLength,  // GetSegment(first): (to - from) times the subject's length
        SegmentFactor,  // GetSegment(first): its factor when above 0, else the subject's factor
        PointPlace,     // the point's relative position, else its place among equally spaced points
        PointItem,      // GetPointInfo(first): an integer of the point, as a double
    };
    Kind kind;
    HRESULT (HostForcesData::*plain)(double*) = nullptr;
    HRESULT (HostForcesData::*one)(LONG, double*) = nullptr;
    HRESULT (HostForcesData::*two)(LONG, LONG, double*) = nullptr;
    LONG first = 0;
    LONG second = 0;
    double failureValue = 0.0;  // the value of a failed host call

    bool IsSegment() const { return kind == Kind::SegmentLength || kind == Kind::SegmentFactor; }
};

// How a module's table states its entries.
namespace value_queries {
using F = HostForcesData;
using K = ValueQuery::Kind;
constexpr ValueQuery Plain(HRESULT (F::*op)(double*)) { return {K::Plain, op, nullptr, nullptr, 0, 0}; }
constexpr ValueQuery One(HRESULT (F::*op)(LONG, double*), LONG first)
{
    return {K::OneArg, nullptr, op, nullptr, first, 0};
}
constexpr ValueQuery Two(HRESULT (F::*op)(LONG, LONG, double*), LONG first, LONG second)
{
    return {K::TwoArgs, nullptr, nullptr, op, first, second};
}
// Subjects 1 and 2 span the definition's system lengths, 3 and 4 the member.
constexpr ValueQuery Length(LONG subject, double failureValue)
{
    return {K::SegmentLength, nullptr, nullptr, nullptr, subject, 0, failureValue};
}
constexpr ValueQuery Factor(LONG subject, double failureValue)
{
    return {K::SegmentFactor, nullptr, nullptr, nullptr, subject, 0, failureValue};
}
// The point's relative position (0 start, 1 end): the host's when it has one (not negative),
// else (index - 1) / (count - 1) of point items 7 and 6; 0 for a single point.
constexpr ValueQuery PointPlace() { return {K::PointPlace, nullptr, nullptr, nullptr, 0, 0}; }
constexpr ValueQuery PointItem(LONG item) { return {K::PointItem, nullptr, nullptr, nullptr, item, 0}; }
}  // namespace value_queries

// The host code of a section property the host does not have: answered 0 without a call.
inline constexpr LONG kSectionCodeNotAvailable = -1000;

// Host codes of the section property ids from firstId on; 0 for an id without one.
struct SectionPropertyMap {
    int firstId = 0;
    std::span<const LONG> codes;
    // True: an id outside the codes is its own host code; false: it has none.
    bool othersUnchanged = false;

    LONG CodeOf(int id) const
    {
        const int at = id - firstId;
        if (at < 0 || at >= static_cast<int>(codes.size())) return othersUnchanged ? id : 0;
        return codes[static_cast<std::size_t>(at)];
    }
    // Whether a code is asked of the host: not 0 (no code) nor kSectionCodeNotAvailable.
    static constexpr bool IsAsked(LONG code) { return code != 0 && code != kSectionCodeNotAvailable; }
};

// How a material item is asked of the host: a real (HostMemberData slot 13) or an integer
// (slot 15) of a host code; code 0 is an item the module does not ask, 0.0 without a call.
struct MaterialQuery {
    bool integer;
    LONG code;
};

// The queries of the material items from firstItem on.
struct MaterialItemMap {
    int firstItem = 0;
    std::span<const MaterialQuery> queries;

    std::optional<MaterialQuery> QueryOf(int item) const
    {
        const int at = item - firstItem;
        if (at < 0 || at >= static_cast<int>(queries.size())) return std::nullopt;
        return queries[static_cast<std::size_t>(at)];
    }
};

struct HostValueTables {
    std::span<const ValueQuery> values;  // by value id from 0
    SectionPropertyMap sectionProperties;
    MaterialItemMap materialItems;
};

}  // namespace codefw
