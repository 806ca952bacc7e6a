// Keys a module sets and reads by name but leaves out of its list, keys that refuse values of
// their own beyond a code map, and a counted list followed by a whole long.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/modulecore/param_key_access.h"
#include "common/modulecore/tests/stream_channels.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace {

using hostexchange::Channels;
using hostexchange::ContentsOf;
using hostexchange::StreamWith;
using modulecore::kParamPutDone;
using modulecore::kParamPutFailed;
using modulecore::kParamPutRefused;

struct Plate {
    double gamma = 1.0;
    double half = 0.0;
    std::vector<double> ribs;
    LONG ribMode = 0;

    bool operator==(const Plate&) const = default;
};

// Only halves between 0 and 2 are values of the key.
bool AdmitsHalf(const modulecore::ParamValue& value) { return value.asDouble >= 0.0 && value.asDouble <= 2.0; }

constexpr modulecore::ParamKeyBinding<Plate> HalfBinding(LONG id)
{
    modulecore::ParamKeyBinding<Plate> binding = modulecore::DoubleParam<Plate, &Plate::half>(id);
    binding.admits = &AdmitsHalf;
    return binding;
}

// Ids of the table: 50 "gammaM0", 204 "ShearAlfa", 207 "Stiffeners".
constexpr std::array kPlateBindings = {
    modulecore::Unlisted(modulecore::DoubleParam<Plate, &Plate::gamma>(50)),
    HalfBinding(204),
    modulecore::CountedDoublesThenLongParam<Plate, &Plate::ribs, &Plate::ribMode>(207),
};
constexpr modulecore::ParamKeyAccess<Plate> kPlateAccess{kPlateBindings};

int PutPlate(const char* name, const Channels& value, Plate& record)
{
    return kPlateAccess.SetByKey(name, StreamWith(value).Get(), record);
}

Channels GotPlate(const char* name, const Plate& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(kPlateAccess.GetByKey(name, stream.Get(), record), 1) << name;
    return ContentsOf(stream.Get());
}

TEST(ParamKeyListing, AnUnlistedKeyIsSetAndReadButNeitherListedNorSupported)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(kPlateAccess.ListKeys(stream.Get()), 1);
    EXPECT_EQ(ContentsOf(stream.Get()).strings, (std::vector<std::string>{"ShearAlfa", "Stiffeners"}));
    EXPECT_EQ(kPlateAccess.IsKeySupported(50), 0);
    EXPECT_EQ(kPlateAccess.IsKeySupported(204), 1);

    Plate record;
    ASSERT_EQ(PutPlate("gammaM0", {{}, {0.9}, {}}, record), kParamPutDone);
    EXPECT_EQ(record.gamma, 0.9);
    EXPECT_EQ(GotPlate("gammaM0", record).doubles, std::vector<double>{0.9});
}

TEST(ParamKeyListing, AValueTheKeyDoesNotAdmitIsRefusedAndStoresNothing)
{
    Plate record;
    record.half = 1.5;
    for (double value : {-0.5, 2.5, 1e300}) {
        EXPECT_EQ(PutPlate("ShearAlfa", {{}, {value}, {}}, record), kParamPutRefused) << value;
        EXPECT_EQ(record.half, 1.5) << value;
    }
    EXPECT_EQ(PutPlate("ShearAlfa", {{}, {2.0}, {}}, record), kParamPutDone);
    EXPECT_EQ(record.half, 2.0);
    // A value that cannot be read is a failure, not a refusal.
    EXPECT_EQ(PutPlate("ShearAlfa", {{}, {std::nan("")}, {}}, record), kParamPutFailed);
}

TEST(ParamKeyListing, ACountedListThenAWholeLong)
{
    Plate record;
    ASSERT_EQ(PutPlate("Stiffeners", {{2, -9}, {0.25, 0.75}, {}}, record), kParamPutDone);
    EXPECT_EQ(record.ribs, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(record.ribMode, -9);
    const Channels got = GotPlate("Stiffeners", record);
    EXPECT_EQ(got.longs, (std::vector<LONG>{2, -9}));
    EXPECT_EQ(got.doubles, (std::vector<double>{0.25, 0.75}));

    // No list: emptied, no long read or written, the long held stays.
    ASSERT_EQ(PutPlate("Stiffeners", {{0, 4}, {}, {}}, record), kParamPutDone);
    EXPECT_TRUE(record.ribs.empty());
    EXPECT_EQ(record.ribMode, -9);
    EXPECT_EQ(GotPlate("Stiffeners", record).longs, std::vector<LONG>{0});

    // A list without its long stores nothing.
    const Plate before = record;
    EXPECT_EQ(PutPlate("Stiffeners", {{1}, {0.5}, {}}, record), kParamPutFailed);
    EXPECT_EQ(record, before);
}

}  // namespace
