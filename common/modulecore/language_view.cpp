#include "common/modulecore/language_view.h"

namespace modulecore {

const LanguageResources* LanguageView::Current()
{
    if (!library_) return nullptr;
    const std::uint64_t generation = library_->Generation();
    if (!looked_ || generation != generation_) {
        // The generation read first: a swap after it makes the next look follow again.
        held_ = library_->Resources();
        generation_ = generation;
        looked_ = true;
    }
    return held_.get();
}

}  // namespace modulecore
