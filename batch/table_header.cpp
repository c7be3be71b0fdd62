/*
 * Turns a header record into the column of each cell position, reporting every unknown or repeated
 * name before refusing the header.
 */
#include "table_header.h"

#include <algorithm>

namespace valdrek::batch {

std::optional<TableHeader> readTableHeader(const CsvRecord& record, Diagnostics& diagnostics)
{
    TableHeader header;
    bool usable = true;
    for (const std::string& name : record.cells) {
        const Column* column = findColumn(name);
        if (!column) {
            diagnostics.error(record.row, '"' + name + '"', "unknown column; the columns are " + columnNameList());
            usable = false;
        } else if (std::find(header.begin(), header.end(), column) != header.end()) {
            diagnostics.error(record.row, name, "the column is named twice");
            usable = false;
        }
        // Pushed even when refused, so each later repeat is reported again: `hulk,hulk,hulk` gives
        // two errors.
        header.push_back(column);
    }
    if (!usable)
        return std::nullopt;
    return header;
}

} // namespace valdrek::batch
