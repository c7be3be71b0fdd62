/*
 * Formats each finding as one line on the error stream and remembers whether any error was
 * written; in strict mode warnings take the error path, so they set that flag too.
 */
#include "diagnostics.h"

namespace valdrek::batch {

Diagnostics::Diagnostics(std::ostream& err, bool strict)
    : err_(err)
    , strict_(strict)
{
}

void Diagnostics::warning(std::size_t row, std::string_view column, std::string_view message)
{
    if (strict_)
        error(row, column, message);
    else
        report(row, column, "warning", message);
}

void Diagnostics::error(std::size_t row, std::string_view column, std::string_view message)
{
    hasErrors_ = true;
    report(row, column, "error", message);
}

void Diagnostics::report(std::size_t row, std::string_view column, std::string_view severity, std::string_view message)
{
    // Row 3 with no column gives "row 3: ", and with a column "row 3, ".
    if (row != 0)
        err_ << "row " << row << (column.empty() ? ": " : ", ");
    if (!column.empty())
        err_ << "column " << column << ": ";
    err_ << severity << ": " << message << '\n';
}

} // namespace valdrek::batch
