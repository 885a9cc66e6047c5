// END-SESSION: the library gives back all that it holds, and the next call starts afresh.
#pragma once

namespace wyn {

// Windows that are still open stay on the screen. The prefix and the options already read stay in force.
void end_library_session();

} // namespace wyn
