/*
 * Turns a row's form problems and repeated sceneNames into warnings. check first reports the
 * form's marks on the row, then registers the row's sceneName with the register. When the register
 * returns an earlier row for that name, check reports the repeat at this row.
 */
#include "fleet_checks.h"

#include "field_table.h"
#include "quoted_text.h"

#include <string>

namespace valdrek::fleet {

void reportFieldProblems(const FormState& form, std::size_t row, Messages& messages)
{
    // Each problem is placed at the row and at its field's column.
    for (const FieldProblem& problem : form.problems())
        messages.warning(fieldCheckKind(problem.field), {row, fieldOf(problem.field).column}, problem.message);
}

void reportSceneNameUsed(std::string_view sceneName, std::size_t firstRow, std::size_t row, Messages& messages)
{
    messages.warning(MessageKind::sceneNameUsed, {row, "sceneName"}, [&] {
        return quoted(sceneName) + " is already the sceneName of row " + std::to_string(firstRow)
            + ": give each ship its own.";
    });
}

void FleetChecks::check(const FormState& form, std::size_t row, Messages& messages)
{
    reportFieldProblems(form, row, messages);
    // The name is looked up in the register that prepare() started fetching for.
    if (const std::optional<std::size_t> first = sceneNames_.use(form.request().sceneName, row))
        reportSceneNameUsed(form.request().sceneName, *first, row, messages);
}

} // namespace valdrek::fleet
