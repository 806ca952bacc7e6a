// The points of a member file, read while the file is parsed: each element of the top-level
// "points" array is read as soon as the parser has it and is then dropped from the document, so
// that a long member never stands as a JSON document beside its points.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/json_fields.h"
#include "host/objects/member_model.h"

namespace host {

class MemberPointsReader {
public:
    // text is the whole file: room for as many points as it could hold is set aside untouched, so
    // that the points are never moved while they are read.
    explicit MemberPointsReader(std::string_view text);

    // The parser's callback: keeps every value but the elements of the top-level "points" array.
    bool Parsed(int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed);

    // The points read, in order; throws the JsonFieldError of the first point that could not be
    // read. points is the document's "points" value, an empty array once its elements were read.
    std::vector<PointValues> Take(const JsonField& points);

    // The numbers of the first point are written to log as they are read (every point has the
    // same fields; a long member's would fill it).
    void LogFirst(ReadingLog& log) { log_ = &log; }

private:
    void Read(const nlohmann::ordered_json& element);

    std::string rootKey_;  // the top-level field being parsed
    bool inPoints_ = false;
    std::vector<PointValues> points_;
    std::optional<JsonFieldError> error_;
    ReadingLog* log_ = nullptr;
};

}  // namespace host
