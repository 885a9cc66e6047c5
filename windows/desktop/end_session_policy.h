// Whether Windows may log off or shut down while a panel window is open: "?END".
#pragma once

namespace wyn {

// Answers WM_QUERYENDSESSION. A refusal tells the user why.
bool allow_end_of_windows_session();
// Whether a close request that cannot be turned into a switch is reported as the application's.
bool reports_application_close();

} // namespace wyn
