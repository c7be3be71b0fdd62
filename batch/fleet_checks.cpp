/*
 * Runs the per-field checks on one row's form, then registers its sceneName and warns, naming the
 * earlier row, when that name was already used.
 */
#include "fleet_checks.h"

#include "cell_text.h"
#include "field_checks.h"

#include <string>

namespace valdrek::batch {

void FleetChecks::check(const ShipRequest& form, std::size_t row, Messages& messages)
{
    for (const FieldProblem& problem : checkFields(form))
        messages.warning(fieldCheckKind(problem.field), {row, fieldName(problem.field)}, problem.message);
    // A result means an earlier row holds this name; its row number goes into the message.
    if (const std::optional<std::size_t> first = sceneNames_.use(form.sceneName, row)) {
        messages.warning(MessageKind::sceneNameUsed, {row, "sceneName"}, [&] {
            return quoted(form.sceneName) + " is already the sceneName of row " + std::to_string(*first)
                + ": give each ship its own.";
        });
    }
}

} // namespace valdrek::batch
