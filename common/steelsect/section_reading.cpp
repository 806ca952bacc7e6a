#include "common/steelsect/section_reading.h"

namespace steelsect {

SectionData ReadSectionData(codefw::CheckAccessors& in, int flag)
{
    const auto value = [&in, flag](int id) { return in.GetSectionValue(id, flag); };
    SectionData s;
    s.h = value(kSecH);
    s.d = value(kSecWebDepth);
    s.b = value(kSecWidth);
    s.b2 = value(kSecWidth2);
    s.tw = value(kSecWeb);
    s.tf = value(kSecFlange);
    s.t12 = value(kSecFurther);
    s.tf2 = value(kSecFlange2);
    s.r = value(kSecRoot);
    s.d16 = value(kSecD16);
    s.d17 = value(kSecD17);
    s.d18 = value(kSecD18);
    s.d19 = value(kSecD19);
    s.It = value(kSecTorsion);
    s.Iy = value(kSecIy);
    s.Iz = value(kSecIz);
    s.A = value(kSecArea);
    s.Av24 = value(kSecShearY);
    s.Av25 = value(kSecShearZ);
    s.Wpl26 = value(kSecPlasticY);
    s.Wpl27 = value(kSecPlasticZ);
    return s;
}

}  // namespace steelsect
