// The input of the detailed checks of one member (compression perpendicular to the grain,
// openings, notches, the apex zone), kept beside the results record in memory only; it never
// travels in a stream. Its fields come with the detailed checks; until then it is empty.
#pragma once

namespace woodpol {

struct DTR_Data {
    bool operator==(const DTR_Data&) const = default;
};

}  // namespace woodpol
