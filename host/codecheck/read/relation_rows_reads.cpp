// A plate the code's module does not read for the section's index (code_reads.h) changes nothing
// where it repeats its twin or is left out (b2 = b, tf2 = tf, a round tube's b = h); one given
// unlike its twin describes another section, which the module does not check: refused, naming the
// fields and the indexes that read them. A tube's tw and tf are one wall to every steel module (its
// checks read both alike, or one of them while its design strength reads the thicker): given
// unlike, they are refused too.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/plate_twins.h"
#include "host/codecheck/read/relation_table.h"
#include "platform/text/text.h"

namespace codecheck::relation_rows {
namespace {

using platform::text::Format;

// Whether the checks of the view's index read the plate as its twin row says: of its own by its
// side; of a tube's wall, tw and tf as one (else they read one of them, and the design strength
// the thicker).
bool ChecksRead(const SectionView& view, const PlateTwin& twin)
{
    return (view.kind.reads & twin.read) == twin.read;
}

// Whether the plate repeats its twin for the view's index: its module reads it not of its own; of
// two it reads as one, where they are one wall to its checks or its design strength reads them
// besides (every steel code's record).
bool HeldToItsTwin(const SectionView& view, const PlateTwin& twin)
{
    if (!twin.both) return !ChecksRead(view, twin);
    const CodeReads* record = ReadsOfCode(view.codeBit);
    return ChecksRead(view, twin) || (record && record->strength);
}

// The families read together with the view's: an I rolled or welded, a box with or without
// overhanging flanges; a tee with a plate at its stem's tip is an I of unequal flanges.
FamilySet FamiliesReadAlike(const SectionView& view)
{
    for (FamilySet group : {kIFamilies, kBoxFamilies})
        if (view.Is(group)) return group;
    return view.kind.family == Family::Tee ? kIFamilies : Bit(view.kind.family);
}

ShapeKind IndexKind(const SectionView& view, LONG index)
{
    return view.codeBit == kSteelnl ? SteelnlShapeKind(index) : HostShapeKind(index, host::MaterialKind::Steel);
}

// Whether the code's checks read the plate of its own by its side under an index of the families.
bool ReadsOfItsOwn(const PlateRun& run, const SectionView& view, const PlateTwin& twin, FamilySet families)
{
    return (run.reads & twin.read) == twin.read && (Bit(IndexKind(view, run.first).family) & families) != 0;
}

// "47 (the welded I with unequal flanges)": the indexes of the view's code whose checks read the
// plate, among its family's; empty where none does.
std::string IndexesReadingPlate(const SectionView& view, const PlateTwin& twin)
{
    const CodeReads* record = ReadsOfCode(view.codeBit);
    if (!record) return {};
    // The runs of one kind of section together: "36, 45, 54, 60 (tube)".
    std::vector<std::pair<std::string, const char*>> kinds;
    for (const PlateRun& run : record->plates) {
        if (!ReadsOfItsOwn(run, view, twin, FamiliesReadAlike(view))) continue;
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

// "only under 47 (the welded I with unequal flanges)"; "of no box or rectangular hollow section"
// where it reads the plate of its own under another family's indexes alone; "under no shape".
std::string Readers(const SectionView& view, const PlateTwin& twin)
{
    const std::string readers = IndexesReadingPlate(view, twin);
    if (!readers.empty()) return "only under " + readers;
    const CodeReads* record = ReadsOfCode(view.codeBit);
    const bool elsewhere = record && std::any_of(record->plates.begin(), record->plates.end(), [&](const PlateRun& run) {
        return ReadsOfItsOwn(run, view, twin, kAllFamilies);
    });
    return elsewhere ? Format("of no %s", FamilyWord(view.kind.family)) : std::string("under no shape");
}

std::string TwinBreach(const SectionView& view, const PlateTwin& twin)
{
    const char* const* n = view.names;
    const long index = static_cast<long>(view.shapeIndex);
    const std::string code(CodeNameOf(view.codeBit));
    std::string why;
    if (twin.both) {
        why = ChecksRead(view, twin)
                  ? Format("%s reads the wall of shape %ld as %s and as %s alike: it checks %s", code.c_str(), index,
                           n[twin.twin], n[twin.plate], twin.checks)
                  : Format("%s reads the wall of shape %ld as %s, and the thicker of %s and %s for its design "
                           "strength: it checks %s",
                           code.c_str(), index, n[twin.twin], n[twin.twin], n[twin.plate], twin.checks);
    } else {
        // A tee's plate at its stem's tip is one plate of both fields.
        const std::string fields = twin.families == Bit(Family::Tee) ? Format("%s × %s", n[kB2], n[kTf2])
                                                                     : std::string(n[twin.plate]);
        why = Format("%s reads %s (%s) %s", code.c_str(), twin.what, fields.c_str(), Readers(view, twin).c_str());
        const PlateRun* run = PlateRunOf(view.codeBit, view.shapeIndex);
        why += (view.kind.reads & twin.partly) != 0 && run && run->partly
                   ? Format("; under %ld %s", index, run->partly)
                   : Format("; under %ld it checks %s", index, twin.checks);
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
     "its tw and tf unlike (one wall to its checks and its design strength), describe a section it does not check",
     "a tee written with b2 = b and tf2 = tf, as steelnl's examples write every profile", OwnCheck{CheckPlateTwins}},
};

}  // namespace

std::span<const RelationRow> ReadRows() { return kPlateReadRelations; }

}  // namespace codecheck::relation_rows
