#include "host/codecheck/output/lone_document.h"

#include <utility>

#include "host/codecheck/output/check_table.h"
#include "host/codecheck/output/json_texts.h"

namespace codecheck {

LoneDocument::LoneDocument(std::ostream& out, std::string file, JsonTexts& texts)
    : out_(out), file_(std::move(file)), texts_(texts), marked_(out), stream_(&marked_)
{
}

void LoneDocument::Refused(const std::string& error)
{
    if (marked_.Written()) return;
    stream_ << texts_.Dump(TableJson({ErrorRow(file_, error)}).front(), 2) << '\n';
    stream_.flush();
}

LoneDocument::Marked::int_type LoneDocument::Marked::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    written_ = true;
    return out_.put(traits_type::to_char_type(c)) ? c : traits_type::eof();
}

std::streamsize LoneDocument::Marked::xsputn(const char* text, std::streamsize size)
{
    if (size > 0) written_ = true;
    return out_.write(text, size) ? size : 0;
}

int LoneDocument::Marked::sync() { return out_.flush() ? 0 : -1; }

}  // namespace codecheck
