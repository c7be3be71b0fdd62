#include "fleet_checks.h"

#include "cell_text.h"
#include "field_table.h"

#include <string>

namespace valdrek::fleet {

void FleetChecks::check(const FormState& form, std::size_t row, Messages& messages)
{
    for (const FieldProblem& problem : form.problems())
        messages.warning(fieldCheckKind(problem.field), {row, fieldOf(problem.field).column}, problem.message);
    if (const std::optional<std::size_t> first = sceneNames_.use(form.request().sceneName, row)) {
        messages.warning(MessageKind::sceneNameUsed, {row, "sceneName"}, [&] {
            return quoted(form.request().sceneName) + " is already the sceneName of row " + std::to_string(*first)
                + ": give each ship its own.";
        });
    }
}

} // namespace valdrek::fleet
