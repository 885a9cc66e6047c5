/*
 * Makes the field current just long enough to read its value as the name of the window to find.
 */
#include "core/layout/subpanel_window.h"

#include "core/window_table/window_table.h"
#include "fields/records/field_text.h"

namespace wyn {

Window subpanel_window_of(const Field& field) {
    const Restore selection{current.field, field};
    const std::optional<Name> name = field_value_as_name();
    return name ? find_window(*name) : Window{};
}

} // namespace wyn
