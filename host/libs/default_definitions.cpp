#include "host/libs/default_definitions.h"

#include <array>
#include <mutex>
#include <shared_mutex>

#include "hostapi/host_libs.h"

namespace host::libs {
namespace {

// The host's default of a kind: the support, lateral-buckling and load types of its member
// type, every other field as a new record has it. The module writes its own defaults over it.
struct KindDefaults {
    SHORT kind;
    SHORT suppCond;
    SHORT laterBuck;
    SHORT loadY;
};

constexpr KindDefaults kKinds[] = {
    {kMemberServiceDefaultOther, 6, 3, 1},
    {kMemberServiceDefaultType4, 0, 3, 0},
    {kMemberServiceDefaultType3, 6, 0, 1},
};

const KindDefaults* FindKind(SHORT kind)
{
    for (const KindDefaults& defaults : kKinds)
        if (defaults.kind == kind) return &defaults;
    return nullptr;
}

MEMB_Definition MakeDefault(const KindDefaults& kind)
{
    MEMB_Definition record;
    record.SuppCondY = record.SuppCondZ = record.SuppCond3 = record.SuppCond4 = kind.suppCond;
    record.LaterBuck = kind.laterBuck;
    record.LoadY = record.LoadYAux = kind.loadY;
    return record;
}

// The records of kKinds, in its order, under a lock: read by every new service, written by tests.
class DefaultRecords {
public:
    DefaultRecords() { Reset(); }

    std::optional<MEMB_Definition> Copy(std::size_t index) const
    {
        const std::shared_lock lock(mutex_);
        return records_[index];
    }

    void Set(std::size_t index, const MEMB_Definition& record)
    {
        const std::unique_lock lock(mutex_);
        records_[index] = record;
    }

    void Reset()
    {
        const std::unique_lock lock(mutex_);
        for (std::size_t i = 0; i < records_.size(); ++i) records_[i] = MakeDefault(kKinds[i]);
    }

private:
    mutable std::shared_mutex mutex_;
    std::array<MEMB_Definition, std::size(kKinds)> records_;
};

DefaultRecords& Defaults()
{
    static DefaultRecords defaults;
    return defaults;
}

std::size_t IndexOf(const KindDefaults& kind) { return static_cast<std::size_t>(&kind - kKinds); }

}  // namespace

std::optional<MEMB_Definition> DefaultDefinition(SHORT kind)
{
    const KindDefaults* found = FindKind(kind);
    if (found == nullptr) return std::nullopt;
    return Defaults().Copy(IndexOf(*found));
}

bool SetDefaultDefinition(SHORT kind, const MEMB_Definition& record)
{
    const KindDefaults* found = FindKind(kind);
    if (found == nullptr) return false;
    Defaults().Set(IndexOf(*found), record);
    return true;
}

void ResetDefaultDefinitions()
{
    Defaults().Reset();
}

}  // namespace host::libs
