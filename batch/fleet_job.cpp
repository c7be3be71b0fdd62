#include "fleet_job.h"

#include "form_state.h"
#include "resolver.h"

namespace valdrek::batch {

bool FleetJob::take(const CsvRecord& record)
{
    if (!header_) {
        header_ = readTableHeader(record, diagnostics_);
        return header_.has_value();
    }
    const std::optional<ShipRequest> form = formState(*header_, record, diagnostics_);
    if (!form)
        return true; // go on, to report the other rows' faults too
    checks_.check(*form, record.row, diagnostics_);
    if (!diagnostics_.hasErrors())
        script_.add(compose(*form, resolve(*form)));
    return true;
}

} // namespace valdrek::batch
