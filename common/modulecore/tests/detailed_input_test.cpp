// The input of a module's detailed checks by the names of its fields: what each kind of field
// takes at the door, and a value refused there leaves the input as it was.
#include "common/modulecore/detailed_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"

namespace {

using modulecore::DetailValuesFit;

TEST(DetailedInput, EachKindTakesItsValues)
{
    // A NaN compares false with everything, so a check that only asked whether a value lies
    // outside the range would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        LONG kind;
        std::vector<double> values;
        bool fits;
    } cases[] = {
        {"a switch takes no value", kDetailedSwitch, {}, true},
        {"a switch refuses a value", kDetailedSwitch, {1.0}, false},
        {"a number takes one", kDetailedNumber, {-0.25}, true},
        {"a number refuses two", kDetailedNumber, {0.1, 0.2}, false},
        {"a number refuses none", kDetailedNumber, {}, false},
        {"a number at the physical range", kDetailedNumber, {-1e12}, true},
        {"a number beyond it", kDetailedNumber, {1.0000001e12}, false},
        {"no number", kDetailedNumber, {nan}, false},
        {"a code at either end of 0 to 1", kDetailedCode, {1.0}, true},
        {"a code outside 0 to 1", kDetailedCode, {2.0}, false},
        {"a code that is not whole", kDetailedCode, {0.5}, false},
        {"an empty list", kDetailedList, {}, true},
        {"a list of numbers", kDetailedList, {0.25, 0.75}, true},
        {"a list with one beyond the range", kDetailedList, {0.25, 1e39}, false},
        {"a kind no field has", 7, {1.0}, false},
    };
    // Every row is given the bounds 0 and 1, but they only decide the code rows: -0.25 fits as a
    // number although it is below 0.
    for (const auto& c : cases) EXPECT_EQ(DetailValuesFit(c.kind, 0, 1, c.values), c.fits) << c.name;
}

struct Part {
    double Length = 0.0;
    int Case = 0;
    bool Enabled = false;
};
struct Input {
    Part Notch;
};

// A row ties a field name to its kind, its lowest and highest code, and a setter built from two
// member pointers, first to the part and then to the member in it. The bounds 0 and 0 do not limit
// "notch.x", which takes 0.1 below.
constexpr modulecore::DetailInputField<Input> kFields[] = {
    {"notch", kDetailedSwitch, 0, 0, modulecore::PutDetailValue<&Input::Notch, &Part::Enabled>},
    {"notch.x", kDetailedNumber, 0, 0, modulecore::PutDetailValue<&Input::Notch, &Part::Length>},
    {"notch.case", kDetailedCode, 0, 1, modulecore::PutDetailValue<&Input::Notch, &Part::Case>},
};

// Writes the values as doubles to a new stream and passes that to PutDetailField, so an empty list
// reaches the field as a stream without values, which is what a switch needs.
HRESULT Put(Input& input, const char* name, std::vector<double> values)
{
    auto stream = host::MakeHostObject<host::DataStream>();
    for (double value : values) stream->WriteDouble(value);
    return modulecore::PutDetailField<Input>(kFields, input, name, stream.Get());
}

TEST(DetailedInput, ARefusedValueStoresNothing)
{
    Input input;
    EXPECT_EQ(Put(input, "notch", {}), S_OK);
    EXPECT_EQ(Put(input, "notch.x", {0.1}), S_OK);
    EXPECT_EQ(Put(input, "notch.case", {1.0}), S_OK);
    EXPECT_EQ(Put(input, "notch.case", {2.0}), E_INVALIDARG);
    // 1e308 is still a finite double, so it is the range that refuses it, not an overflow.
    EXPECT_EQ(Put(input, "notch.x", {1e308}), E_INVALIDARG);
    EXPECT_EQ(Put(input, "notch.he", {0.1}), E_INVALIDARG) << "a field the input has not";
    // Each expected value differs from the default in Part, so these lines show both that the
    // accepted calls stored and that the refused ones changed nothing.
    EXPECT_TRUE(input.Notch.Enabled);
    EXPECT_EQ(input.Notch.Length, 0.1);
    EXPECT_EQ(input.Notch.Case, 1);
}

}  // namespace
