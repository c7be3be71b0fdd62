#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

namespace valdrek::batch {

// Writes one line per finding to the error stream:
// "row 3, column shipType: warning: ..." (row 0 and an empty column are left out).
// With strict set, every warning counts and is written as an error.
class Diagnostics {
public:
    Diagnostics(std::ostream& err, bool strict);

    void warning(std::size_t row, std::string_view column, std::string_view message);
    void error(std::size_t row, std::string_view column, std::string_view message);

    bool hasErrors() const { return hasErrors_; }

private:
    void report(std::size_t row, std::string_view column, std::string_view severity, std::string_view message);

    std::ostream& err_;
    bool strict_;
    bool hasErrors_ = false;
};

} // namespace valdrek::batch
