// A page whose part of the input is a block of values and a switch: the compression and notch
// pages, on the shared field page with framework B's page base.
#pragma once

#include <cstddef>

#include "common/moduleui/detail_field_page.h"
#include "common/timberfw/drw_common.h"

namespace timberfw {

template <class Part, std::size_t N>
class DRW_FieldPage : public moduleui::DetailFieldPage<DRW_Common, Part, N> {
public:
    using Fields = DRW_UnitField<Part>[N];

    DRW_FieldPage(int templateId, CWnd* parent, const LangDllHolder* holder, int pictureId, int bitmapId, Part* part,
                  const Fields& fields)
        : moduleui::DetailFieldPage<DRW_Common, Part, N>(part, fields, templateId, parent, holder, pictureId, bitmapId)
    {
    }
};

}  // namespace timberfw
