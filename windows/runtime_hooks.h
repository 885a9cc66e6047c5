// What window procedures and controls ask of the converse, the display and the field editors above them.
#pragma once

namespace wyn {} // namespace wyn
