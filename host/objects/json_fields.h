// Typed reading of a JSON document whose every error names the field it is about
// ("points[1].forces.My: not a finite number"). Objects reject fields they do not know.
#pragma once

#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/objects/reading_log.h"
#include "platform/com/types.h"

namespace host {

class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value and the path by which the document reaches it; the document outlives it. With a
// log, every number read through it or a field reached from it is written there.
class JsonField {
public:
    JsonField(const nlohmann::ordered_json& value, std::string path, ReadingLog* log = nullptr)
        : value_(value), path_(std::move(path)), log_(log)
    {
    }

    const std::string& Path() const { return path_; }
    const nlohmann::ordered_json& Value() const { return value_; }

    // Throws JsonFieldError "<path>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

    // Checks that the value is an object holding no field outside allowed.
    void ExpectObject(std::initializer_list<std::string_view> allowed) const;
    void ExpectObject(std::span<const std::string_view> allowed) const;
    // Checks that the value is an object, whatever its field names.
    void ExpectObject() const;
    void ExpectArray() const;

    bool Has(std::string_view key) const;
    // The member key of this object; throws "missing" when it is absent.
    JsonField Member(std::string_view key) const;
    JsonField Element(std::size_t index) const;
    std::size_t Size() const { return value_.size(); }

    double Number() const;  // finite
    LONG Integer() const;   // a whole number in the 32-bit range
    std::string Text() const;  // without a control character
    bool Boolean() const;  // true or false

    // Member key read by the getter, or fallback when the object has no such field.
    double NumberOr(std::string_view key, double fallback) const;
    LONG IntegerOr(std::string_view key, LONG fallback) const;
    // The same for a whole number that must lie within lowest..highest.
    LONG IntegerOr(std::string_view key, LONG fallback, LONG lowest, LONG highest) const;

private:
    void Log(double number, bool whole) const;

    const nlohmann::ordered_json& value_;
    std::string path_;
    ReadingLog* log_;
};

// The path of element index of the array at path: "points[3]".
std::string ElementPath(const std::string& path, std::size_t index);

using CodeNames = std::map<std::string_view, LONG>;

// A code: a name of the table, or a whole number from lowest on written as text ("12").
LONG CodeOfKey(const JsonField& at, std::string_view key, const CodeNames& names, LONG lowest = 1);

// An object of numbers (or of integers) keyed by code.
std::map<LONG, double> NumbersByCode(const JsonField& field, const CodeNames& names, LONG lowest = 1);
std::map<LONG, LONG> IntegersByCode(const JsonField& field, const CodeNames& names, LONG lowest = 1);

}  // namespace host
