#pragma once

namespace valdrek::fleet {

// Who reads the messages: their advice names that reader's own controls,
// an option of valdrek-batch or a chooser of the fleet page.
enum class Audience { commandLine, page };

} // namespace valdrek::fleet
