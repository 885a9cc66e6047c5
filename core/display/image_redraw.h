// An image field cannot always be painted while the field layer is shown. It then asks for a second pass.
#pragma once

namespace wyn {

inline bool image_redraw_pending = false;

} // namespace wyn
