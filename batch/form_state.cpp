/*
 * Turns one table row into the form state the window would show. formState first checks that the
 * row is exactly as wide as the header, then fills a fresh form cell by cell through each column's
 * member pointer. Only when every cell fits does it apply the window's interlocks. A failing row
 * yields nothing, but by then every bad cell in it has been reported.
 */
#include "form_state.h"

#include <string>
#include <variant>

namespace valdrek::batch {
namespace {

// Lets std::visit take one lambda for each kind of field, text or box.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

std::string counted(std::size_t count, std::string_view noun)
{
    // counted(1, "cell") gives "1 cell"; counted(3, "cell") gives "3 cells".
    return std::to_string(count) + ' ' + std::string(noun) + (count == 1 ? "" : "s");
}

std::optional<bool> boxValue(std::string_view cell)
{
    // Cells are not trimmed, so " 1" or "true" is no box value.
    if (cell.empty() || cell == "0")
        return false;
    if (cell == "1")
        return true;
    return std::nullopt;
}

bool fillCell(
    ShipRequest& form, const Column& column, const std::string& cell, std::size_t row, Diagnostics& diagnostics)
{
    // A quoted CSV cell may span lines; such a cell is refused for text and box fields alike.
    if (cell.find_first_of("\r\n") != std::string::npos) {
        diagnostics.error(row, column.name, "the cell holds a line break; a form field holds one line");
        return false;
    }
    return std::visit(Overloaded{
                          [&](std::string ShipRequest::*text) {
                              form.*text = cell;
                              return true;
                          },
                          [&](bool ShipRequest::*box) {
                              const std::optional<bool> value = boxValue(cell);
                              if (!value) {
                                  diagnostics.error(
                                      row, column.name, '"' + cell + "\" is no box value (0, 1 or empty)");
                                  return false;
                              }
                              form.*box = *value;
                              return true;
                          },
                      },
        column.field);
}

// What the window's handlers make of these values: the player's ship can be
// neither a hulk nor given an order. (The indie box needs nothing here: the
// resolver gives it the ship type's state, and a type outside the catalogue
// keeps the form's initial, enabled box.)
void applyInterlocks(ShipRequest& form, std::size_t row, Diagnostics& diagnostics)
{
    // hulkEnabled follows playerShip both ways: a player's ship turns it off, and any other ship
    // turns it on.
    form.hulkEnabled = !form.playerShip;
    if (form.playerShip && form.insertOrder) {
        diagnostics.warning(
            row, "insertOrder", "insertOrder 1 with playerShip 1: the player's ship takes no order, none is written");
        form.insertOrder = false;
    }
}

} // namespace

std::optional<ShipRequest> formState(const TableHeader& header, const CsvRecord& record, Diagnostics& diagnostics)
{
    if (record.cells.size() != header.size()) {
        diagnostics.error(record.row, {},
            counted(record.cells.size(), "cell") + ", but the header names " + counted(header.size(), "column"));
        return std::nullopt;
    }
    ShipRequest form;
    bool usable = true;
    for (std::size_t i = 0; i < header.size(); ++i)
        usable = fillCell(form, *header[i], record.cells[i], record.row, diagnostics) && usable;
    if (!usable)
        return std::nullopt;
    applyInterlocks(form, record.row, diagnostics);
    return form;
}

} // namespace valdrek::batch
