#pragma once

#include <cstddef>
#include <ostream>

namespace valdrek::bench {

// A CSV fleet of `rows` ships using every column, cycling through the
// catalogue's types, allegiances and orders, each with its own sceneName.
void writeFleetTable(std::ostream& out, std::size_t rows);

} // namespace valdrek::bench
