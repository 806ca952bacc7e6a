#include "common/timberfw/testing/variant_module/variant_keys.h"

#include <array>

namespace timberfw_variant {
namespace {

using D = MEMB_Definition;

constexpr std::array kVariantBindings = {
    modulecore::DoubleParam<D, &D::CoefY>(8),
    modulecore::DoubleParam<D, &D::CoefZ>(9),
    // The load's level on the section, kept in the field of woodeu's load position (its id 18).
    modulecore::LongParam<D, &D::LoadY>(16),
    modulecore::DoubleParam<D, &D::gammaM0>(50),
};

constexpr modulecore::ParamKeyAccess<MEMB_Definition> kVariantKeys{kVariantBindings};

}  // namespace

const modulecore::ParamKeyAccess<MEMB_Definition>& VariantParamKeys() { return kVariantKeys; }

}  // namespace timberfw_variant
