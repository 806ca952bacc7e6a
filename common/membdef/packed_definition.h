// The packed data of a member definition: a 32-bit length and that many bytes of text, then
// the image of a host data stream (a count and that many longs, a count and that many doubles,
// a count and that many strings, each a 32-bit length and its bytes), little-endian.
#pragma once

#include <string>
#include <vector>

#include "hostapi/memb_definition.h"

namespace membdef {

// A packed block of a text and a stream image.
std::vector<BYTE> PackDefinitionBlock(const std::string& text, const DataStreamImage& image);

// The stream image of a record's packed data: false, with image unchanged, when the record has
// none, when nothing follows the text, or when a count or length runs past the bytes left.
bool ReadPackedImage(const MEMB_Definition& record, DataStreamImage& image);

}  // namespace membdef
