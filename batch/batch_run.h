#pragma once

#include <istream>
#include <ostream>

namespace valdrek::batch {

// The whole program; main() hands over its arguments and the standard streams.
// Nothing reaches `out` (or the output file) unless the whole table is good.
int run(int argc, const char* const argv[], std::istream& in, std::ostream& out, std::ostream& err);

} // namespace valdrek::batch
