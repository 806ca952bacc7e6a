/*
 * Splits a path pattern into steps once, then walks a JSON member with them, one level of nesting
 * per step, and gathers the numbers it ends on. Each hit carries a readable name and a JSON
 * pointer, both extended together on the way down. A pattern and a name can also be compared by
 * their steps alone, without a member. Malformed paths throw while they are split, whereas a path
 * that doesn't fit the member just finds nothing.
 */
#include "common/modulecore/testing/hostile/field_paths.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace hostile {
namespace {

// One step of a path: a key of an object or an element of an array; "*" and "[*]" take all.
struct Step {
    std::string key;
    // Tells how the rest is read: an element uses index and leaves key empty, an object step uses
    // key. With any set, neither is compared.
    bool element = false;
    bool any = false;
    std::size_t index = 0;
};

Step ElementStep(std::string_view inside)
{
    if (inside == "*") return {"", true, true, 0};
    // Digits alone may pass, since std::stoul would also take "-1", " 2" or "2x".
    if (inside.empty() || inside.find_first_not_of("0123456789") != std::string_view::npos)
        throw std::invalid_argument("not an element index: [" + std::string(inside) + "]");
    return {"", true, false, std::stoul(std::string(inside))};
}

// "points[*].forces.*" as its steps.
std::vector<Step> StepsOf(std::string_view pattern)
{
    std::vector<Step> steps;
    std::size_t at = 0;
    while (at < pattern.size()) {
        if (pattern[at] == '[') {
            const std::size_t close = pattern.find(']', at);
            if (close == std::string_view::npos) throw std::invalid_argument("an unclosed [ in " + std::string(pattern));
            steps.push_back(ElementStep(pattern.substr(at + 1, close - at - 1)));
            at = close + 1;
        } else {
            // The dot is skipped before the key is looked for, so "a..b", "a.[0]" and a trailing
            // dot each leave an empty key and throw.
            if (pattern[at] == '.') ++at;
            const std::size_t end = pattern.find_first_of(".[", at);
            const std::string key(pattern.substr(at, end == std::string_view::npos ? end : end - at));
            if (key.empty()) throw std::invalid_argument("an empty key in " + std::string(pattern));
            steps.push_back({key, false, key == "*", 0});
            at = end == std::string_view::npos ? pattern.size() : end;
        }
    }
    return steps;
}

FieldPath Key(const FieldPath& at, const std::string& key)
{
    // The member itself has an empty name, so a top-level key gets no leading dot.
    return {at.name.empty() ? key : at.name + "." + key, at.pointer / key};
}

FieldPath Element(const FieldPath& at, std::size_t index)
{
    return {at.name + "[" + std::to_string(index) + "]", at.pointer / index};
}

// Depth-first search that shares steps_ and adds to found_; each branch carries its own step
// number and path.
class Matcher {
public:
    Matcher(std::vector<Step> steps, bool addMissing) : steps_(std::move(steps)), addMissing_(addMissing) {}

    void Walk(const Json& node, std::size_t step, const FieldPath& at)
    {
        if (step == steps_.size()) {
            // A pattern that ends on an object, array, string or null finds nothing there.
            if (node.is_number()) found_.push_back(at);
            return;
        }
        const Step& next = steps_[step];
        if (next.element) WalkElements(node, step, at);
        else WalkKeys(node, step, at);
    }

    std::vector<FieldPath> Found() && { return std::move(found_); }

private:

    void WalkKeys(const Json& node, std::size_t step, const FieldPath& at)
    {
        // Needed before "*" too: items() would also run over an array, with its indices as keys.
        if (!node.is_object()) return;
        const Step& next = steps_[step];
        if (next.any) {
            for (const auto& [key, value] : node.items()) Walk(value, step + 1, Key(at, key));
        } else if (node.contains(next.key)) {
            Walk(node.at(next.key), step + 1, Key(at, next.key));
        } else if (addMissing_ && step + 1 == steps_.size()) {
            // Only a named last key is added. For "points[*].forces.My", a point whose forces hold
            // just N gives "points[0].forces.My", but a point without forces gives nothing. The
            // pointer then leads to a place that doesn't exist yet.
            found_.push_back(Key(at, next.key));
        }
    }

    void WalkElements(const Json& node, std::size_t step, const FieldPath& at)
    {
        if (!node.is_array()) return;
        const Step& next = steps_[step];
        if (next.any) {
            for (std::size_t i = 0; i < node.size(); ++i) Walk(node.at(i), step + 1, Element(at, i));
        } else if (next.index < node.size()) {
            // An index past the end matches nothing, even with addMissing.
            Walk(node.at(next.index), step + 1, Element(at, next.index));
        }
    }

    std::vector<Step> steps_;
    bool addMissing_;
    std::vector<FieldPath> found_;
};

}  // namespace

std::vector<FieldPath> MatchFields(const Json& member, std::string_view pattern, bool addMissing)
{
    Matcher matcher(StepsOf(pattern), addMissing);
    matcher.Walk(member, 0, FieldPath{std::string(), Json::json_pointer()});
    return std::move(matcher).Found();
}

namespace {

// Visits parents before children; ordered_json keeps keys as inserted, which gives the member's
// order.
void CollectNumbers(const Json& node, const FieldPath& at, std::vector<FieldPath>& found)
{
    if (node.is_number()) found.push_back(at);
    if (node.is_object())
        for (const auto& [key, value] : node.items())
            CollectNumbers(value, Key(at, key), found);
    if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i)
            CollectNumbers(node.at(i), Element(at, i), found);
}

}  // namespace

std::vector<FieldPath> EveryNumber(const Json& member)
{
    std::vector<FieldPath> found;
    CollectNumbers(member, FieldPath{std::string(), Json::json_pointer()}, found);
    return found;
}

bool PatternNames(std::string_view pattern, std::string_view name)
{
    const std::vector<Step> wanted = StepsOf(pattern);
    const std::vector<Step> steps = StepsOf(name);
    // A "*" stands for exactly one level, so "points[*].*" doesn't name "points[2].forces.My":
    // three steps against four.
    if (wanted.size() != steps.size()) return false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& want = wanted[i];
        const Step& step = steps[i];
        if (want.element != step.element) return false;
        if (!want.any && (want.element ? want.index != step.index : want.key != step.key)) return false;
    }
    return true;
}

std::string ElementsAsAny(std::string_view name)
{
    std::string any;
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t open = name.find('[', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = name.find(']', open);
        // An unclosed bracket is copied as it stands, not thrown on as in StepsOf.
        if (close == std::string_view::npos) break;
        any.append(name.substr(at, open - at)).append("[*]");
        at = close + 1;
    }
    return any.append(name.substr(std::min(at, name.size())));
}

Json AsFieldHolds(const Json& current, double value)
{
    // Below 9e15, under 2^53, a double holds whole numbers exactly and the cast fits. For a field
    // holding 200, 400.0 gives the integer 400 and 200.5 stays a double; a field holding 200.0
    // gets 400.0.
    const bool integral = std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9e15;
    if (current.is_number_integer() && integral) return static_cast<long long>(value);
    return value;
}

}  // namespace hostile
