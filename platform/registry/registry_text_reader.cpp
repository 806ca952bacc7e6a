/*
 * Parses registry text into a Tree one line at a time and stops at the first line it cannot take.
 * ReadRegistryText cuts and counts the lines; TextReader tells by the first character what a line
 * is and remembers the current key, so a value goes to the last key line above it. On an error the
 * partly built tree is dropped and only the line number and reason are returned.
 */
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/registry/quoted_string.h"
#include "platform/registry/registry_text.h"
#include "platform/registry/value_data.h"

namespace platform::registry {
namespace {

using LineError = std::optional<std::string>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kQuotedNameLimit = 40;

bool IsControlButTab(char c)
{
    // Without the cast, bytes of 0x80 and above could be negative where char is signed, and UTF-8
    // text would count as control characters.
    auto const byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string Shown(std::string_view name)
{
    if (name.size() <= kQuotedNameLimit) return "'" + std::string(name) + "'";
    return "'" + std::string(name.substr(0, kQuotedNameLimit)) + "...'";
}

class TextReader {
public:
    explicit TextReader(Tree& tree) : tree_(tree)
    {
        for (auto const& root : kRoots) implied_.insert(&tree.Root(root.id));
    }

    LineError ReadLine(std::string_view line)
    {
        // Comes first, so a control character is refused even inside a comment line.
        if (std::ranges::any_of(line, IsControlButTab)) return "holds a control character";
        if (IsBlank(line) || line.starts_with(';')) return std::nullopt;
        if (line.starts_with('[')) return ReadKeyLine(line);
        if (line.starts_with('@') || line.starts_with('"')) return ReadValueLine(line);
        return "is not a key, value or comment line";
    }

private:
    LineError ReadKeyLine(std::string_view line)
    {
        if (!line.ends_with(']') || line.size() < 2) return "is a key line without its closing ]";
        auto const inner = line.substr(1, line.size() - 2);
        auto const rootName = inner.substr(0, inner.find('\\'));
        auto const root = RootByName(rootName);
        if (!root) return "names an unknown root " + Shown(rootName);
        Key* key = &tree_.Root(*root);
        bool made = false;
        // For [HKEY_CLASSES_ROOT\CLSID] the root name is 17 characters of 23, and the walk gets
        // CLSID from position 18; a line with the root alone skips the walk.
        if (rootName.size() < inner.size()) {
            if (auto error = WalkDown(inner.substr(rootName.size() + 1), key, made)) return error;
        }
        // A key is named by one line: one that existed is a duplicate unless it was only implied.
        if (!made && implied_.erase(key) == 0) return "names a key an earlier line names";
        current_ = key;
        return std::nullopt;
    }

    // Walks from key down the names, making the keys that are missing; the parents it makes are
    // implied until a line of their own names them.
    LineError WalkDown(std::string_view names, Key*& key, bool& made)
    {
        for (std::size_t depth = 0;; ++depth) {
            auto const end = std::min(names.find('\\'), names.size());
            auto const name = names.substr(0, end);
            // Checked before the name is used: kMaxKeyDepth names pass, one more fails.
            if (depth == kMaxKeyDepth) return "nests a key deeper than 512 levels";
            if (!IsValidKeyName(name)) return "holds a bad key name " + Shown(name);
            Key* next = key->FindSubkey(name);
            // Overwritten at each step, so the caller learns only whether the last name was new.
            made = next == nullptr;
            key = made ? &key->AddSubkey(std::string(name)) : next;
            if (end == names.size()) return std::nullopt;
            // After [HKEY_CLASSES_ROOT\A\B] makes both keys, A is implied: one later line for A is
            // accepted and takes it out of the set, a second is an error.
            if (made) implied_.insert(key);
            names.remove_prefix(end + 1);
        }
    }

    LineError ReadValueLine(std::string_view line)
    {
        if (current_ == nullptr) return "gives a value before any key";
        std::string error;
        std::string name;
        if (line.starts_with('@')) {
            line.remove_prefix(1);
        } else {
            auto quoted = UnquoteString(line, error);
            if (!quoted) return error;
            if (!IsValidValueName(quoted->text)) return "names a value longer than 16383 bytes";
            name = std::move(quoted->text);
            line.remove_prefix(quoted->length);
        }
        if (!line.starts_with('=')) return "has no = after the value name";
        auto data = ParseValueData(line.substr(1), error);
        if (!data) return error;
        if (current_->FindValue(name) != nullptr) return "gives the value " + Shown(name) + " again";
        current_->SetValue(name, data->type, std::move(data->data));
        return std::nullopt;
    }

    Tree& tree_;
    // This pointer and the set below hold addresses, so keys must not move while the reader adds
    // others.
    Key* current_ = nullptr;  // the key of the last key line
    std::unordered_set<const Key*> implied_;  // keys that exist without a line of their own yet
};

}  // namespace

std::variant<Tree, TextError> ReadRegistryText(std::string_view text)
{
    Tree tree;
    TextReader reader(tree);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    for (std::size_t number = 1; !text.empty(); ++number) {
        auto const end = std::min(text.find('\n'), text.size());
        auto line = text.substr(0, end);
        // The last line may lack its newline: with one character left, end is 1 and min(2, 1)
        // removes just that character, which ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Must go before ReadLine, which refuses a carriage return as a control character.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (auto error = reader.ReadLine(line)) return TextError{number, std::move(*error)};
    }
    return tree;
}

}  // namespace platform::registry
