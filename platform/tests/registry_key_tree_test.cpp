// The tree in memory: siblings keep their order through removals and additions, are found by
// name in any case among many, and a copy is a tree of its own.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <variant>
#include <vector>

#include "platform/registry/key_tree.h"
#include "platform/registry/registry_text.h"

namespace {

using platform::registry::Key;
using platform::registry::ReadRegistryText;
using platform::registry::RootId;
using platform::registry::Tree;
using platform::registry::WriteRegistryText;

constexpr int kSiblings = 2000;

std::string SiblingName(int i) { return "Key" + std::to_string((i * 7919) % kSiblings); }

std::vector<std::string> NamesOf(const Key& key)
{
    std::vector<std::string> names;
    for (const Key& subkey : key.Subkeys()) names.push_back(subkey.Name());
    return names;
}

std::vector<std::string> ValueNamesOf(const Key& key)
{
    std::vector<std::string> names;
    for (const auto& value : key.Values()) names.push_back(value.name);
    return names;
}

// Many siblings in an order that is not sorted: the order they came in stays.
class ManySiblings : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < kSiblings; ++i) {
            parent().AddSubkey(SiblingName(i)).SetValue("", REG_DWORD, {BYTE(i), 0, 0, 0});
            order_.push_back(SiblingName(i));
        }
    }

    Key& parent() { return tree_.Root(RootId::ClassesRoot); }

    Tree tree_;
    std::vector<std::string> order_;
};

TEST_F(ManySiblings, KeepTheirOrderAndAreFoundInAnyCase)
{
    EXPECT_EQ(NamesOf(parent()), order_);
    for (int i = 0; i < kSiblings; i += 97) {
        std::string upper = SiblingName(i);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const Key* found = parent().FindSubkey(upper);
        ASSERT_NE(found, nullptr) << upper;
        EXPECT_EQ(found->Name(), SiblingName(i));
        EXPECT_EQ(found->FindValue("")->data[0], BYTE(i));
    }
    EXPECT_EQ(parent().FindSubkey("Key"), nullptr);
    EXPECT_EQ(parent().FindSubkey("Key20000"), nullptr);
}

TEST_F(ManySiblings, RemovalsKeepTheRestInOrderAndANewKeyGoesLast)
{
    std::vector<std::string> kept;
    for (int i = 0; i < kSiblings; ++i) {
        if (i % 3 == 1) {
            EXPECT_TRUE(parent().RemoveSubkey(SiblingName(i)));
        } else {
            kept.push_back(SiblingName(i));
        }
    }
    EXPECT_EQ(NamesOf(parent()), kept);
    EXPECT_EQ(parent().FindSubkey(SiblingName(1)), nullptr);
    EXPECT_FALSE(parent().RemoveSubkey(SiblingName(1)));
    ASSERT_NE(parent().FindSubkey(SiblingName(2)), nullptr);

    parent().AddSubkey(SiblingName(1));
    kept.push_back(SiblingName(1));
    EXPECT_EQ(NamesOf(parent()), kept);
    EXPECT_NE(parent().FindSubkey(SiblingName(1)), nullptr);
}

TEST_F(ManySiblings, ACopyIsATreeOfItsOwn)
{
    Tree copy = tree_;
    Key& copied = copy.Root(RootId::ClassesRoot);
    ASSERT_TRUE(copied.RemoveSubkey(SiblingName(5)));
    copied.FindSubkey(SiblingName(6))->SetValue("", REG_DWORD, {0xFF, 0, 0, 0});
    copied.AddSubkey("OnlyInTheCopy");

    EXPECT_NE(parent().FindSubkey(SiblingName(5)), nullptr);
    EXPECT_EQ(parent().FindSubkey(SiblingName(6))->FindValue("")->data[0], BYTE(6));
    EXPECT_EQ(parent().FindSubkey("OnlyInTheCopy"), nullptr);
    EXPECT_EQ(NamesOf(parent()), order_);
    EXPECT_EQ(copied.Subkeys().size(), order_.size());
}

TEST(KeyValues, AReplacedValueKeepsItsPlaceAndItsNamesCase)
{
    Key key("K");
    for (const char* name : {"Zeta", "alpha", "", "Mid"}) EXPECT_TRUE(key.SetValue(name, REG_DWORD, {1, 0, 0, 0}));
    EXPECT_TRUE(key.SetValue("ALPHA", REG_DWORD, {2, 0, 0, 0}));
    EXPECT_FALSE(key.SetValue("alpha", REG_DWORD, {2, 0, 0, 0}));
    EXPECT_EQ(ValueNamesOf(key), (std::vector<std::string>{"Zeta", "alpha", "", "Mid"}));
    EXPECT_EQ(key.FindValue("Alpha")->data[0], 2);

    EXPECT_TRUE(key.RemoveValue("zeta"));
    EXPECT_TRUE(key.SetValue("Zeta", REG_DWORD, {3, 0, 0, 0}));
    EXPECT_EQ(ValueNamesOf(key), (std::vector<std::string>{"alpha", "", "Mid", "Zeta"}));
    EXPECT_TRUE(key.Clear());
    EXPECT_EQ(key.FindValue("Mid"), nullptr);
    EXPECT_FALSE(key.Clear());
}

// Few values are searched in place and many through the index: at every count around the
// change, each is found in any case, a removed one is gone, and a copy finds its own.
TEST(KeyValues, AreFoundAtEveryCountAroundTheIndexLimit)
{
    for (int count : {1, 8, 9, 10, 40}) {
        SCOPED_TRACE(count);
        Key key("K");
        for (int i = 0; i < count; ++i) key.SetValue("Value" + std::to_string(i), REG_DWORD, {BYTE(i), 0, 0, 0});
        int const removed = count / 2;
        EXPECT_TRUE(key.RemoveValue("VALUE" + std::to_string(removed)));
        Key const copy = key;
        key.SetValue("Value" + std::to_string(removed), REG_DWORD, {0xEE, 0, 0, 0});
        for (int i = 0; i < count; ++i) {
            std::string const name = "vALUE" + std::to_string(i);
            ASSERT_NE(key.FindValue(name), nullptr) << name;
            EXPECT_EQ(key.FindValue(name)->data[0], i == removed ? 0xEE : BYTE(i));
            EXPECT_EQ(copy.FindValue(name) == nullptr, i == removed) << name;
        }
        EXPECT_EQ(key.Values()[key.Values().size() - 1].name, "Value" + std::to_string(removed));
        EXPECT_EQ(copy.Values().size(), std::size_t(count - 1));
    }
}

// A file read and written again is the same text, whatever the number of siblings, and a key
// line that names a key already made by a deeper line's parents is no duplicate.
TEST(RegistryTextRoundTrip, ManyKeysComeBackInTheirOrder)
{
    std::string text = "[HKEY_CLASSES_ROOT\\CLSID\\{7}\\InprocServer32]\n@=sz:\"x.dll\"\n";
    text += "\n[HKEY_CLASSES_ROOT\\CLSID\\{7}]\n@=sz:\"seven\"\n";
    for (int i = 0; i < kSiblings; ++i) text += "\n[HKEY_CLASSES_ROOT\\CLSID\\" + SiblingName(i) + "]\n";
    auto parsed = ReadRegistryText(text);
    ASSERT_TRUE(std::holds_alternative<Tree>(parsed));
    const Tree& tree = std::get<Tree>(parsed);
    const Key& clsid = *tree.Root(RootId::ClassesRoot).FindSubkey("clsid");
    ASSERT_EQ(clsid.Subkeys().size(), std::size_t{kSiblings + 1});
    EXPECT_EQ(clsid.Subkeys()[0].Name(), "{7}");
    EXPECT_EQ(clsid.Subkeys()[kSiblings].Name(), SiblingName(kSiblings - 1));

    // Written back, a key's own line comes before its subkeys'.
    std::string expected = "[HKEY_CLASSES_ROOT\\CLSID]\n\n[HKEY_CLASSES_ROOT\\CLSID\\{7}]\n@=sz:\"seven\"\n";
    expected += "\n[HKEY_CLASSES_ROOT\\CLSID\\{7}\\InprocServer32]\n@=sz:\"x.dll\"\n";
    for (int i = 0; i < kSiblings; ++i) expected += "\n[HKEY_CLASSES_ROOT\\CLSID\\" + SiblingName(i) + "]\n";
    EXPECT_EQ(WriteRegistryText(tree), expected);
}

}  // namespace
