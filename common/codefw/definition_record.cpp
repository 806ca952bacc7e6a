/*
 * Gives framework code uniform access to a record: a string lookup on the module context, a
 * read-only view of the record's part pointers, and the rules for relative lengths and point-list
 * choices. The lookup and the view both borrow, so neither may outlive the context or record it
 * was made from.
 */
#include "common/codefw/definition_record.h"

#include <cstddef>

#include "common/codefw/module_context.h"

namespace codefw {

TextSource ContextTexts(const ModuleContext& context)
{
    return [&context](UINT id) {
        std::string text;
        // Any result but kResourceDone gives an empty string, so the caller sees neither an error
        // nor partial text.
        if (context.LoadResString(id, text) != modulecore::kResourceDone) text.clear();
        return text;
    };
}

ConstRecordParts AsConst(const RecordParts& p)
{
    return {
        .name = p.name,
        .pointFlags = p.pointFlags,
        .pointEditModes = p.pointEditModes,
        .pointLists = p.pointLists,
        .lengths = {p.lengths[0], p.lengths[1], p.lengths[2], p.lengths[3]},
        .limitOn = {p.limitOn[0], p.limitOn[1], p.limitOn[2], p.limitOn[3]},
        .limitValue = {p.limitValue[0], p.limitValue[1], p.limitValue[2], p.limitValue[3]},
        .deflCheckOn = p.deflCheckOn,
        .deflCheckExtra = p.deflCheckExtra,
        .deflValues = {p.deflValues[0], p.deflValues[1]},
        .lengthTypes = {p.lengthTypes[0], p.lengthTypes[1], p.lengthTypes[2], p.lengthTypes[3]},
        .lengthFactors = {p.lengthFactors[0], p.lengthFactors[1], p.lengthFactors[2], p.lengthFactors[3]},
        .pointsChoices = p.pointsChoices,
        .options = {p.options[0], p.options[1]},
        .loadTypes = {p.loadTypes[0], p.loadTypes[1]},
        .buckAxes = {p.buckAxes[0], p.buckAxes[1]},
        .axisOptions = {p.axisOptions[0], p.axisOptions[1]},
        .braced = {p.braced[0], p.braced[1]},
        .stiffenersRelative = p.stiffenersRelative,
        .stiffenerPositions = p.stiffenerPositions,
    };
}

void ResolveRelativeLength(double& length, double memberLength)
{
    // The stored fraction is negative, so -1.0 makes the product positive: -0.5 with a 6 m member
    // gives 3.0. A second call changes nothing, as the length is no longer negative.
    if (HasMemberLength(memberLength) && length < 0.0) length = -1.0 * memberLength * length;
}

bool ChoosesPoints(const RecordParts& parts, int subject)
{
    const SHORT* type = parts.lengthTypes[static_cast<std::size_t>(subject)];
    const SHORT choice = parts.pointsChoices[static_cast<std::size_t>(subject)];
    // The null test must precede the dereference, and the kNoPointsChoice test keeps a stored type
    // of -1 from matching a subject without such a choice.
    return type && choice != kNoPointsChoice && *type == choice;
}

}  // namespace codefw
