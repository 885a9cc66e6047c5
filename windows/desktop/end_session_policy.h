// Whether Windows may log off or shut down while a panel window is open: "?END".
#pragma once

namespace wyn {

namespace end_query {
inline constexpr int policy = 0;      // answers the "?END" digit
inline constexpr int session_end = 1; // answers 1 to refuse the end of the Windows session, 0 to allow it
} // namespace end_query

// A close request that cannot be turned into a switch is reported as the application's.
inline constexpr int end_policy_reports_close = 0x04;

// A refusal tells the user why.
int end_session_policy(int query);

} // namespace wyn
