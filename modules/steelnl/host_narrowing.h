// The host's doubles narrowed to the check library's floats. A value that is not finite or lies
// beyond the float range is never mapped to a valid-looking one: it reads as 0, and the message
// of the first such field is kept, so that the member is not checked.
#pragma once

#include <cstdint>

class HostNarrowing {
public:
    float operator()(double value, int16_t message);
    // A physical quantity (a modulus, a strength), refused as well beyond the physical range,
    // which base is the value in base units (Pa) to compare with: 1e39 kPa fits a float but
    // was made up.
    float Physical(double value, double base, int16_t message);
    // The message of the first value that did not fit; 0 when every value fitted.
    int16_t Message() const { return message_; }

private:
    int16_t message_ = 0;
};
