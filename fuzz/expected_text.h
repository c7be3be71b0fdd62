#pragma once

#include <initializer_list>
#include <string_view>

namespace valdrek::fuzz {

// Walks a generated text from its start, one expected piece at a time, and
// stops the run at the first piece that is not where it belongs.
class ExpectedText {
public:
    ExpectedText(std::string_view name, std::string_view text);

    void expect(std::string_view piece);
    void expect(std::initializer_list<std::string_view> pieces);
    void expectCoordinate(std::string_view metres);
    void expectEnd();

private:
    [[noreturn]] void fail(const char* label, std::string_view expected) const;

    std::string_view name_;
    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace valdrek::fuzz
