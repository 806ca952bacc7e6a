#include "modules/woodfr/detail/fr_detail_input_stream.h"

#include "common/modulecore/counted_list.h"
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/kept_read.h"

namespace woodfr {

namespace {

using modulecore::StreamReader;
using modulecore::StreamWriter;

// A switch travels as 0 or 1; any other long refuses the read.
class FrSwitchReader {
public:
    explicit FrSwitchReader(StreamReader& reader) : reader_(reader) {}
    bool Read(bool& on)
    {
        LONG value = 0;
        reader_.Long(value);
        if (!reader_.ok() || (value != 0 && value != 1)) return false;
        on = value == 1;
        return true;
    }

private:
    StreamReader& reader_;
};

void WriteParts(StreamWriter& w, const timberfw::EC5_DetailInput& in)
{
    const timbercommon::DTR_Openings& op = in.Openings;
    w.Long(op.PositionMode).Long(op.Shape);
    modulecore::WriteDoubleList(w, op.Positions);
    modulecore::WriteDoubleList(w, op.Sizes);
    modulecore::WriteDoubleList(w, op.Heights);
    w.Double(op.MemberLength).Double(op.EndDistance).Long(in.OpeningsOn() ? 1 : 0);
    const timberfw::EC5_NotchInput& n = in.Notch;
    w.Long(n.Case).Double(n.X).Double(n.SlopeLength).Double(n.He).Long(n.Enabled ? 1 : 0);
    const timberfw::EC5_TransCompInput& t = in.TransComp;
    w.Long(t.Arrangement).Long(t.TwoSided).Double(t.A).Double(t.As).Double(t.L).Double(t.L1).Double(t.Ls).Double(t.F);
    w.Long(t.Enabled ? 1 : 0);
}

bool ReadParts(StreamReader& r, timberfw::EC5_DetailInput& in)
{
    FrSwitchReader switches(r);
    timbercommon::DTR_Openings& op = in.Openings;
    LONG mode = 0, shape = 0, notchCase = 0, arrangement = 0, twoSided = 0;
    r.Long(mode).Long(shape);
    modulecore::ReadDoubleList(r, op.Positions);
    modulecore::ReadDoubleList(r, op.Sizes);
    modulecore::ReadDoubleList(r, op.Heights);
    r.Double(op.MemberLength).Double(op.EndDistance);
    bool openingsOn = false;
    if (!switches.Read(openingsOn)) return false;
    timberfw::EC5_NotchInput& n = in.Notch;
    r.Long(notchCase).Double(n.X).Double(n.SlopeLength).Double(n.He);
    if (!switches.Read(n.Enabled)) return false;
    timberfw::EC5_TransCompInput& t = in.TransComp;
    r.Long(arrangement).Long(twoSided).Double(t.A).Double(t.As).Double(t.L).Double(t.L1).Double(t.Ls).Double(t.F);
    if (!switches.Read(t.Enabled)) return false;
    op.PositionMode = mode;
    op.Shape = shape;
    op.Enabled = openingsOn ? 1 : 0;
    n.Case = notchCase;
    t.Arrangement = arrangement;
    t.TwoSided = twoSided;
    return r.ok();
}

}  // namespace

int WriteFrDetailInput(HostDataStream* stream, const timberfw::EC5_DetailInput& input)
{
    if (!stream) return 0;
    StreamWriter writer(stream);
    WriteParts(writer, input);
    return writer.ok() ? 1 : 0;
}

int ReadFrDetailInput(HostDataStream* stream, timberfw::EC5_DetailInput& input)
{
    if (!stream) return 0;
    return modulecore::ReadKept(input, [stream](timberfw::EC5_DetailInput& copy) {
        StreamReader reader(stream);
        return ReadParts(reader, copy) ? 1 : 0;
    });
}

}  // namespace woodfr
