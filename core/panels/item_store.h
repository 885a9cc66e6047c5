// The item store of a loaded panel: the values and selections that the library itself keeps for fields,
// and the counters and file rows of repeat groups.
#pragma once

namespace wyn {

class ItemStore {};

} // namespace wyn
