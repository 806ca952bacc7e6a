// A plate the code's module does not read for the section's index (plates_read.h) changes nothing
// where it repeats its twin or is left out (b2 = b, tf2 = tf, a round tube's b = h); one given
// unlike its twin describes another section, which the module does not check: refused, naming the
// fields and the indexes that read them. A module that reads a tube's wall as tw and as tf alike
// takes them for one wall: given unlike, they are refused too.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/relation_table.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

constexpr FamilySet kTwinFamilies =
    kIFamilies | kBoxFamilies | FamiliesOf(Family::Channel, Family::ChannelPair);

// A plate and its twin: where the module reads `read` for the index, the plate is one of its own;
// where not (or, for `both`, where it reads both), it repeats its twin.
struct PlateTwin {
    FamilySet families;
    std::size_t plate;
    std::size_t twin;
    PlateReads read;
    bool both;           // the module reads the plate and its twin as one: they must agree
    const char* what;    // "a second flange's own width"
    const char* checks;  // what the module checks where it does not read it: "both flanges b wide"
};

constexpr PlateTwin kPlateTwins[] = {
    {kTwinFamilies, kB2, kB, kReadsB2, false, "a second flange's own width", "both flanges b wide"},
    {kTwinFamilies, kTf2, kTf, kReadsTf2, false, "a second flange's own thickness", "both flanges tf thick"},
    {Bit(Family::Tee), kB2, kB, kReadsB2 | kReadsTf2, false, "a plate at a tee's stem's tip",
     "a tee of its one flange b × tf"},
    {Bit(Family::Tee), kTf2, kTf, kReadsB2 | kReadsTf2, false, "a plate at a tee's stem's tip",
     "a tee of its one flange b × tf"},
    {Bit(Family::Tube), kB, kH, kReadsTubeB, false, "a tube's width apart from its depth",
     "a round tube of diameter h"},
    {Bit(Family::Tube), kTf, kTw, kReadsWallTw | kReadsWallTf, true, "", "one wall, tw and tf alike"},
};

// Whether the plate repeats its twin for the view's index: its module reads it not of its own, or
// reads the two as one.
bool HeldToItsTwin(const SectionView& view, const PlateTwin& twin)
{
    const bool reads = (view.kind.reads & twin.read) == twin.read;
    return twin.both ? reads : !reads;
}

// The families read together with the view's: an I rolled or welded, a box with or without
// overhanging flanges.
FamilySet FamiliesReadAlike(const SectionView& view)
{
    for (FamilySet group : {kIFamilies, kBoxFamilies})
        if (view.Is(group)) return group;
    return Bit(view.kind.family);
}

ShapeKind IndexKind(const SectionView& view, LONG index)
{
    return view.codeBit == kSteelnl ? SteelnlShapeKind(index) : HostShapeKind(index, host::MaterialKind::Steel);
}

// "47 (the welded I with unequal flanges)": the indexes of the view's code whose checks read the
// plate, among its family's; empty where none does.
std::string IndexesReadingPlate(const SectionView& view, const PlateTwin& twin)
{
    const CodePlates* record = PlatesOfCode(view.codeBit);
    if (!record) return {};
    // The runs of one kind of section together: "36, 45, 54, 60 (tube)".
    std::vector<std::pair<std::string, const char*>> kinds;
    for (const PlateRun& run : record->runs) {
        if ((run.reads & twin.read) != twin.read) continue;
        if ((Bit(IndexKind(view, run.first).family) & FamiliesReadAlike(view)) == 0) continue;
        const std::string indexes = run.first == run.last ? std::to_string(run.first)
                                                          : Format("%ld to %ld", static_cast<long>(run.first),
                                                                   static_cast<long>(run.last));
        auto same = std::find_if(kinds.begin(), kinds.end(), [&](const auto& kind) {
            return std::string_view(kind.second) == run.what;
        });
        if (same == kinds.end())
            kinds.emplace_back(indexes, run.what);
        else
            same->first += ", " + indexes;
    }
    std::string text;
    for (const auto& [indexes, what] : kinds)
        text += (text.empty() ? "" : "; ") + Format("%s (%s)", indexes.c_str(), what);
    return text;
}

std::string TwinBreach(const SectionView& view, const PlateTwin& twin)
{
    const char* const* n = view.names;
    const long index = static_cast<long>(view.shapeIndex);
    const std::string code(CodeNameOf(view.codeBit));
    std::string why;
    if (twin.both) {
        why = Format("%s reads the wall of shape %ld as %s and as %s alike: it checks %s", code.c_str(), index,
                     n[twin.twin], n[twin.plate], twin.checks);
    } else {
        const std::string readers = IndexesReadingPlate(view, twin);
        // A tee's plate at its stem's tip is one plate of both fields.
        const std::string fields = twin.families == Bit(Family::Tee) ? Format("%s × %s", n[kB2], n[kTf2])
                                                                     : std::string(n[twin.plate]);
        why = readers.empty() ? Format("%s reads %s (%s) under no shape", code.c_str(), twin.what, fields.c_str())
                              : Format("%s reads %s (%s) only under %s", code.c_str(), twin.what, fields.c_str(),
                                       readers.c_str());
        why += Format("; under %ld it checks %s", index, twin.checks);
    }
    return Format("%s cannot belong with %s under shape %ld: %s, so %s repeats %s or is left out",
                  ValueText(view, twin.plate).c_str(), ValueText(view, twin.twin).c_str(), index, why.c_str(),
                  n[twin.plate], n[twin.twin]);
}

bool CheckPlateTwins(const RelationInput& in, const RelationRow&, std::vector<Breach>* breaches)
{
    const SectionView& view = in.view;
    const auto& v = view.values;
    return AnyBreaks(kPlateTwins, breaches, [&](const PlateTwin& twin) {
        if (!view.Is(twin.families) || *view.names[twin.plate] == '\0' || !HeldToItsTwin(view, twin)) return false;
        if (!Usable(v[twin.plate]) || !Usable(v[twin.twin]) || Repeats(v[twin.plate], v[twin.twin])) return false;
        if (breaches) breaches->push_back({TwinBreach(view, twin), ""});
        return true;
    });
}

constexpr RelationRow kPlateReadRelations[] = {
    {"a plate its module does not read repeats its twin", kTwinFamilies | FamiliesOf(Family::Tee, Family::Tube),
     kNotTimber, 0.0,
     "the section is described from the plates its module reads for its index: b2 or tf2 unlike b or tf where it "
     "reads no second flange (a tee's plate at its stem's tip), a tube's b unlike h where it reads a round tube, "
     "its tw and tf unlike where it reads both as its wall, describe a section it does not check",
     "a tee written with b2 = b and tf2 = tf, as steelnl's examples write every profile", OwnCheck{CheckPlateTwins}},
};

}  // namespace

std::span<const RelationRow> ReadRows() { return kPlateReadRelations; }

}  // namespace codecheck::relation_rows
