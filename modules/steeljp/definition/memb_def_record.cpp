/*
 * Builds the default record of a member type: a fresh record takes its name from the text source
 * and its coded fields from one of three setters, then replaces the caller's record. Fields that
 * no setter touches keep the struct's initialisers.
 */
#include "modules/steeljp/definition/memb_def_record.h"

#include <utility>


namespace steeljp {

namespace {

constexpr UINT kNameOfType3 = 21028;
constexpr UINT kNameOfType4 = 21027;
constexpr UINT kNameOfOtherTypes = 21026;

void SetMemberType3(MembDefRecord& record)
{
    record.buckTypeY = record.buckTypeZ = 12;
    record.latBuckType = 0;
    record.loadLevel = 0;
    record.loadType = 0;
    record.limitOn[2] = record.limitOn[3] = 1;
    record.lbmType1 = record.lbmType2 = 2;
}

// lbmType1 and lbmType2 are not set here and so stay 0.
void SetMemberType4(MembDefRecord& record)
{
    record.buckTypeY = record.buckTypeZ = 0;
    record.latBuckType = 2;
    record.loadLevel = 0;
    record.loadType = 1;
    record.limitOn[0] = record.limitOn[1] = 1;
}

void SetOtherMemberType(MembDefRecord& record)
{
    record.buckTypeY = record.buckTypeZ = 0;
    record.latBuckType = 0;
    record.loadLevel = 0;
    record.loadType = 1;
    record.lbmType1 = record.lbmType2 = 1;
    record.limitOn[2] = record.limitOn[3] = 1;
}

}  // namespace

void InitMembDefRecord(LONG memberType, MembDefRecord& record, const TextSource& texts)
{
    // Building apart means nothing of the old record survives, not even its lists or buckling-axis
    // blocks.
    MembDefRecord built;
    switch (memberType) {
    case 3:
        built.name = modulecore::TextOf(texts, kNameOfType3);
        SetMemberType3(built);
        break;
    case 4:
        built.name = modulecore::TextOf(texts, kNameOfType4);
        SetMemberType4(built);
        break;
    default:
        built.name = modulecore::TextOf(texts, kNameOfOtherTypes);
        SetOtherMemberType(built);
        break;
    }
    record = std::move(built);
}

}  // namespace steeljp
