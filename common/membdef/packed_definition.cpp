/*
 * Packs a text and a stream image into one block and reads the image back out of a record's block.
 * Both directions go through longs, doubles and strings in the same order, so a change to one
 * needs the same change to the other. Reading holds a list's count against the bytes left before
 * the list grows, and the first failure ends the whole read.
 */
#include "common/membdef/packed_definition.h"

#include <span>
#include <utility>

#include "common/membdef/packed_bytes.h"

namespace membdef {

namespace {

constexpr std::size_t kLongSize = 4;
constexpr std::size_t kDoubleSize = 8;
constexpr std::size_t kLeastStringSize = 4;  // its length alone

template <class List, class ReadOne>
bool ReadItems(PackedReader& reader, std::size_t itemSize, List& list, const ReadOne& readOne)
{
    std::size_t count = 0;
    if (!reader.Count(itemSize, count)) return false;
    for (std::size_t i = 0; i < count; ++i) {
        typename List::value_type item{};
        if (!readOne(item)) return false;
        list.push_back(std::move(item));
    }
    return true;
}

bool ReadString(PackedReader& reader, std::string& text)
{
    std::size_t length = 0;
    // An item size of 1 makes the count a byte length; a negative length gives an empty string.
    return reader.Count(1, length) && reader.Text(length, text);
}

bool ReadImage(PackedReader& reader, DataStreamImage& image)
{
    return ReadItems(reader, kLongSize, image.Longs, [&](LONG& value) { return reader.Long(value); }) &&
           ReadItems(reader, kDoubleSize, image.Doubles, [&](double& value) { return reader.Double(value); }) &&
           ReadItems(reader, kLeastStringSize, image.Strings, [&](std::string& text) { return ReadString(reader, text); });
}

}  // namespace

std::vector<BYTE> PackDefinitionBlock(const std::string& text, const DataStreamImage& image)
{
    std::vector<BYTE> block;
    AppendText(block, text);
    AppendLong(block, static_cast<LONG>(image.Longs.size()));
    for (LONG value : image.Longs) AppendLong(block, value);
    AppendLong(block, static_cast<LONG>(image.Doubles.size()));
    for (double value : image.Doubles) AppendDouble(block, value);
    AppendLong(block, static_cast<LONG>(image.Strings.size()));
    for (const std::string& string : image.Strings) AppendText(block, string);
    return block;
}

bool ReadPackedImage(const MEMB_Definition& record, DataStreamImage& image)
{
    if (!record.HasBuffer()) return false;
    PackedReader reader(std::span<const BYTE>(record.GetBuffer(), static_cast<std::size_t>(record.GetBufferSize())));
    LONG length = 0;
    std::string text;
    // A negative length turns into a huge size_t here, so Text refuses it, whereas Count would
    // read it as 0.
    if (!reader.Long(length) || !reader.Text(static_cast<std::size_t>(length), text) || reader.Left() == 0)
        return false;
    // Filled apart from image, so that a block that fails halfway leaves the caller's image whole.
    // Bytes after the last string are ignored.
    DataStreamImage read;
    if (!ReadImage(reader, read)) return false;
    image = std::move(read);
    return true;
}

}  // namespace membdef
