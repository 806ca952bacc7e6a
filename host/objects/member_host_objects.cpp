#include "host/objects/member_host_objects.h"

#include "host/objects/host_object.h"

namespace host {

namespace {
template <class T>
platform::ComPtr<T> Make(const std::shared_ptr<const MemberModel>& model)
{
    platform::ComPtr<T> made = MakeHostObject<T>();
    made->SetModel(model);
    return made;
}
}  // namespace

MemberHostObjects CreateMemberHostObjects(std::shared_ptr<const MemberModel> model)
{
    MemberHostObjects objects;
    objects.forces = Make<ForcesData>(model);
    objects.section = Make<SectionData>(model);
    objects.member = Make<MemberData>(model);
    if (model && model->calcParams) objects.calcParams = Make<CalcParams>(model);
    if (model && model->loadCases) objects.loadCases = Make<LoadCases>(model);
    return objects;
}

}  // namespace host
