// Arbitrary bytes as the channels of a host data stream, read as a member definition.
//
// Build and run (from the repository root):
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
//     -DCODECHECK_SANITIZE=ON -DCODECHECK_TESTS=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
//   cmake --build build/fuzz --target memb_def_read_fuzz
//   build/fuzz/bin/memb_def_read_fuzz -runs=1000000 -max_len=4096
//
// Besides the sanitizers, it checks that a failed kept read leaves its target alone and that a
// record read once writes and reads back to the same stream contents.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/codefw/memb_def_stream.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "platform/com/bstr.h"

namespace {

// Takes values off the front of the input; a value the input is too short for reads as 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }

    template <class T>
    T Take()
    {
        T value{};
        const std::size_t n = sizeof(T) < size_ ? sizeof(T) : size_;
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }

    std::string TakeText()
    {
        const std::size_t n = Take<std::uint8_t>() % 32;
        const std::size_t taken = n < size_ ? n : size_;
        std::string text(reinterpret_cast<const char*>(data_), taken);
        data_ += taken;
        size_ -= taken;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Each value is a tag byte and its data: a long, a small long, a double, or a string.
void Fill(Input& input, HostDataStream* stream)
{
    while (!input.Empty()) {
        switch (input.Take<std::uint8_t>() % 4) {
        case 0: stream->WriteLong(input.Take<std::int32_t>()); break;
        case 1: stream->WriteLong(input.Take<std::int8_t>()); break;
        case 2: stream->WriteDouble(input.Take<double>()); break;
        default: {
            platform::BStr text(input.TakeText());
            stream->WriteString(text.Get());
        }
        }
    }
}

struct Contents {
    std::vector<LONG> longs;
    std::vector<std::uint64_t> doubles;
    std::vector<std::string> strings;
    bool operator==(const Contents&) const = default;
};

Contents ContentsOf(HostDataStream* stream)
{
    Contents contents;
    stream->Seek(STREAM_CHANNEL_LONGS, 0);
    stream->Seek(STREAM_CHANNEL_DOUBLES, 0);
    stream->Seek(STREAM_CHANNEL_STRINGS, 0);
    for (LONG value = 0; SUCCEEDED(stream->ReadLong(&value));) contents.longs.push_back(value);
    for (double value = 0; SUCCEEDED(stream->ReadDouble(&value));) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        contents.doubles.push_back(bits);
    }
    for (platform::BStr text; SUCCEEDED(stream->ReadString(text.Out()));) contents.strings.push_back(text.ToUtf8());
    return contents;
}

void Check(bool holds)
{
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const double lengths[] = {-1.0, 0.0, 6.5};
    const double memberLength = lengths[input.Take<std::uint8_t>() % 3];
    auto stream = host::CreateHostObject<host::DataStream>();
    Check(static_cast<bool>(stream));
    Fill(input, stream.Get());

    codefw::MembDefRecord record;
    record.name = "kept";
    const codefw::MembDefRecord before = record;
    if (codefw::TryReadMembDefRecord(stream.Get(), record, memberLength) != 1) {
        Check(record == before);
        return 0;
    }

    auto first = host::CreateHostObject<host::DataStream>();
    Check(codefw::WriteMembDefRecord(record, first.Get()) == 1);
    codefw::MembDefRecord again;
    Check(codefw::ReadMembDefRecord(first.Get(), again, -1.0) == 1);
    auto second = host::CreateHostObject<host::DataStream>();
    Check(codefw::WriteMembDefRecord(again, second.Get()) == 1);
    Check(ContentsOf(first.Get()) == ContentsOf(second.Get()));
    return 0;
}
