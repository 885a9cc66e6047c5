#include "fields/records/field_selection.h"

namespace wyn {

bool select_field(int id) {
    Field field = current.panel.field(id);
    if (!field) return false;
    current.field = std::move(field);
    return true;
}

} // namespace wyn
