// Writes one of valdrek-batch(1)'s column lists from the form's field table,
// so that the manual names every column the program reads:
//   valdrek_column_list text   the text and list columns
//   valdrek_column_list box    the box columns
// as roff, a column a line, in bold, commas between them.

#include "field_table.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::string_view wanted = argc == 2 ? argv[1] : "";
    if (wanted != "text" && wanted != "box") {
        std::fputs("usage: valdrek_column_list text|box\n", stderr);
        return 2;
    }
    std::vector<std::string_view> columns;
    for (const valdrek::FieldDefinition& field : valdrek::kFieldTable) {
        if ((field.kind == valdrek::FieldKind::Box) == (wanted == "box"))
            columns.push_back(field.column);
    }
    std::string roff;
    for (std::size_t i = 0; i < columns.size(); ++i)
        roff += i + 1 < columns.size() ? ".BR " + std::string(columns[i]) + " ,\n"
                                       : ".B " + std::string(columns[i]) + '\n';
    return std::fwrite(roff.data(), 1, roff.size(), stdout) == roff.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
