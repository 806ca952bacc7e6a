#include "modules/steelnl/checklib/member_section.h"

namespace nenlib {

MemberSection LocateMemberSection(const NLIB_Section* sections, const NLIB_Material* materials,
                                  const NLIB_Geometry& geometry)
{
    MemberSection m = LocatePoint(sections, materials, &geometry, 0);
    if (m.index >= geometry.PointCount) {  // a point array longer than the geometry's points
        m.point = nullptr;
        m.index = -1;
        m.number = 0;
    }
    return m;
}

}  // namespace nenlib
