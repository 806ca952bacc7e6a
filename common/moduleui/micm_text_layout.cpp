/*
 * Reads a window text into a MIcmTextLayout and, in a second step, applies that to the items. The
 * lines have no labels, so the order of the reads is the format itself. The layout is checked
 * before its count is used to size the states and the matrix.
 */
#include "common/moduleui/micm_text_layout.h"

#include <cstddef>

#include "common/moduleui/micm_line_reader.h"

namespace moduleui {
namespace {

std::uint32_t StateOfCharacter(char c)
{
    // Only the two lowest bits count, so digits work as state characters: '0' is neither, '1'
    // enabled, '2' selected, '3' both.
    const auto bits = static_cast<unsigned char>(c);
    return ((bits & 0x01u) != 0 ? ICM_ITEM_ENABLED : 0u) | ((bits & 0x02u) != 0 ? ICM_ITEM_SELECTED : 0u);
}

std::vector<std::uint32_t> ItemStates(std::string_view line, int count)
{
    // Items for which the line has no character keep 0, neither enabled nor selected.
    std::vector<std::uint32_t> states(static_cast<std::size_t>(count), 0u);
    for (std::size_t i = 0; i < states.size() && i < line.size(); ++i) states[i] = StateOfCharacter(line[i]);
    return states;
}

}  // namespace

MIcmTextLayout ParseIcmLayoutText(std::string_view text, WORD style)
{
    MIcmLineReader reader(text);
    MIcmLayout layout;
    layout.count = LineNumber(reader.ReadLine());
    layout.columns = LineNumber(reader.ReadLine());
    layout.itemWidth = LineNumber(reader.ReadLine());
    layout.itemHeight = LineNumber(reader.ReadLine());
    layout.margin = kIcmTextControlMargin;

    MIcmTextLayout parsed;
    // Must come before the count is used: a negative one would turn into an enormous vector size.
    parsed.layout = ValidOrEmpty(layout);
    parsed.states = ItemStates(reader.ReadLine(), parsed.layout.count);
    if ((style & ICM_STYLE_MATRIX) != 0 && parsed.layout.count > 0) {
        // One character for each pair of items: 3 items read up to 9, and the limit of 1000 items
        // up to 1,000,000.
        const auto cells = static_cast<std::size_t>(parsed.layout.count) * static_cast<std::size_t>(parsed.layout.count);
        parsed.matrix = reader.ReadUpTo('|', cells);
    }
    return parsed;
}

void ApplyIcmTextLayout(MIcmItems& items, const MIcmTextLayout& parsed, WORD style)
{
    items.Rebuild(parsed.layout, style, parsed.matrix);
    // Rebuild has to come first, as it sets up the items that take the states; the index relies on
    // there being no more items than parsed states.
    for (int i = 0; i < items.Count(); ++i) items.At(i).state = parsed.states[static_cast<std::size_t>(i)];
}

}  // namespace moduleui
