/*
 * Decodes the bytes as a table would be decoded, skips any leading line breaks and judges only the
 * first line that holds something: a script line makes it a script, a header that names at least
 * one column makes it a table.
 */
#include "table_or_script.h"

#include "fleet_form.h"
#include "fleet_reading.h"
#include "script_reader.h"

#include <algorithm>
#include <memory>

namespace valdrek::fleet {

bool opensAsTable(std::string_view bytes, std::string_view encoding)
{
    // Messages about the encoding are thrown away; only whether it was taken matters here.
    Messages ignored([](const MessageLine&) {}, false, {});
    const std::unique_ptr<TableInput> input = tableOfBytes(bytes);
    if (!takeEncoding(*input, encoding, ignored))
        return true; // the table's reading says what is wrong
    std::string_view text = input->read();
    text.remove_prefix(std::min(text.find_first_not_of("\r\n"), text.size()));
    if (beginsScriptLine(text.substr(0, text.find_first_of("\r\n"))))
        return false;
    return columnsNamedInHeader(text, detectSeparator(text)) > 0;
}

} // namespace valdrek::fleet
