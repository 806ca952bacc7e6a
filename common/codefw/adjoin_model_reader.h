// Reading the host's model of the adjoining members of one axis into an AdjoinData record.
// One host call after another, in the host's slot order; the first failed call ends the read
// with 0 and leaves what was read so far in the record.
#pragma once

#include "common/codefw/adjoin_data.h"
#include "platform/com/types.h"

struct HostAdjoinModel;
struct HostAdjoinChain;

namespace codefw {

// What the reader needs of the member from the host's member and section data.
struct AdjoinMemberSection {
    LONG memberNumber = 0;  // the host's number of the member
    double i21 = 0.0;       // second moments about the section's principal axes
    double i22 = 0.0;
};

// Fills data for axis 0 (y) or 1 (z); 1 read, 0 failed. The caller keeps model, and sets the
// member's modulus after a successful read. With readSpans the span count (slot 20) is read
// after the end nodes; without, it stays 1 and the slot is not called.
int ReadAdjoinData(int axis, const AdjoinMemberSection& member, HostAdjoinModel* model,
                   AdjoinData& data, bool readSpans = false);

// Replaces elements by the chain's elements; 1 read, 0 failed. The caller keeps chain.
int ReadAdjoinElements(HostAdjoinChain* chain, AdjoinChain& elements);

}  // namespace codefw
