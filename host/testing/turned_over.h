// A steel member of the COM path turned over about its y axis (either_way_up.h), as the code's
// module reads it the other way up: a tee or a pair laid as a tee whose module reads its flange by
// its index under the index of the family that lies the other way up (26 hanging from its flange,
// 32 standing on it). The hostile run checks every steel member so beside itself: one ratio at each
// point, or the turned member refused at the door.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace codecheck_test {

// The index of the family that lies the other way up by the shapes' own sides (26 and 32); the
// index itself where none does or its sides are a set.
long OtherWayUp(long shape);

// The member turned over; none where it is no steel member of the COM path, or its section's
// family has no side (a tube, a solid).
std::optional<nlohmann::ordered_json> TurnedOverMember(const nlohmann::ordered_json& member);

// Whether the point's forces are an axial force alone (beside a moment of noise size) on a member
// its code lays then by other than its flanges' sides (code_reads.h, CodeReads::axialAlone): turned
// over, it may give another ratio there.
bool LaidOtherwiseUnderAxialForce(const nlohmann::ordered_json& member, const nlohmann::ordered_json& forces);

}  // namespace codecheck_test
