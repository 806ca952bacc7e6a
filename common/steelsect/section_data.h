// The host's section values of one point that the steel section routines read, by the host's
// property ids, in m, m^2, m^3 and m^4 as the host gives them.
#pragma once


namespace steelsect {

struct SectionData {
    double h = 0.0;    // 2: overall depth (tube: outside diameter; angle: leg h)
    double d = 0.0;    // 4: depth of the web between the flanges
    double b = 0.0;    // 5: (upper) flange width (tube: outside diameter; angle: leg b)
    double b2 = 0.0;   // 7: width of the second flange
    double tw = 0.0;   // 10: web thickness (tubes, hollow and angle sections: the wall)
    double tf = 0.0;   // 11: (upper) flange thickness
    double t12 = 0.0;  // 12: a further plate thickness (only the thickest plate)
    double tf2 = 0.0;  // 13: thickness of the second flange
    double r = 0.0;    // 15: root radius
    double d16 = 0.0;  // 16, 17: extreme-fibre distances in y (the y- and y+ sides)
    double d17 = 0.0;
    double d18 = 0.0;  // 18, 19: extreme-fibre distances in z (the z+ and z- sides)
    double d19 = 0.0;
    double It = 0.0;   // 20: the host's torsion constant
    double Iy = 0.0;   // 21, 22: second moments of area
    double Iz = 0.0;
    double A = 0.0;    // 23: area
    double Av24 = 0.0; // 24, 25: the host's shear areas for Vy and Vz
    double Av25 = 0.0;
    double Wpl26 = 0.0;  // 26, 27: the host's plastic moduli about y and z
    double Wpl27 = 0.0;
};

// Host property ids of the fields above.
enum SectionValueId : int {
    kSecH = 2,
    kSecWebDepth = 4,
    kSecWidth = 5,
    kSecWidth2 = 7,
    kSecWeb = 10,
    kSecFlange = 11,
    kSecFurther = 12,
    kSecFlange2 = 13,
    kSecRoot = 15,
    kSecD16 = 16,
    kSecD17 = 17,
    kSecD18 = 18,
    kSecD19 = 19,
    kSecTorsion = 20,
    kSecIy = 21,
    kSecIz = 22,
    kSecArea = 23,
    kSecShearY = 24,
    kSecShearZ = 25,
    kSecPlasticY = 26,
    kSecPlasticZ = 27,
};

}  // namespace steelsect
