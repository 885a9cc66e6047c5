// KX4-PROPERTY: one item of a definition, named by its part and offset. Seen through property::view, the
// variable part is the value.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

enum class PropertyObject : char {
    none = 0,
    window = 'W',
    panel = 'P',
    static_item = 'S',
    field = 'F',
    group = 'G',
    repeat = 'R',
};
enum class PropertyPart : char { none = 0, lens = 'L', numeric = 'N', character = 'C', variable = 'V' };
enum class PropertyFormat : char { text = 0, number = 'N', binary = 'B', decimal = 'D', long_number = 'L' };
enum class PropertyAction : char { none = 0, redraw = 'R', recreate = 'C', effective_output = 'P' };

enum class PropertyVarAction : char {
    none = 0,
    reset_length = 'L',
    insert = 'I',
    append = 'A',
    remove = 'D',
    bits_to_byte = 'B',
    byte_to_bits = 'Y',
};

namespace property {

inline constexpr Word lenl_len{Part::lens, 10};
inline constexpr Word numl_len{Part::lens, 12};
inline constexpr Long var_len_l{Part::lens, 14};
inline constexpr LongLength value_len{record_head::var_len, var_len_l};

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word row{Part::numeric, 2};
inline constexpr Word col{Part::numeric, 4};

inline constexpr Text key{Part::character, 0, 16}; // the eight items below
inline constexpr Letter<PropertyObject> object_type{Part::character, 0};
inline constexpr Letter<PropertyPart> type{Part::character, 1};
inline constexpr Letter<> var_type{Part::character, 2}; // "A" is the first variable item
inline constexpr Text offset{Part::character, 3, 5};
inline constexpr Text len{Part::character, 8, 5};
inline constexpr Letter<PropertyFormat> format{Part::character, 13};
inline constexpr Letter<PropertyAction> action{Part::character, 14};
inline constexpr Letter<PropertyVarAction> var_act{Part::character, 15};

// Ways of reading the start of the value.
inline constexpr Text num_value{Part::variable, 0, 5};
inline constexpr Text long_value{Part::variable, 0, 8};
inline constexpr Text bit_values{Part::variable, 0, 8};
inline constexpr Byte byte_value{Part::variable, 8};

inline RecordView view(void* record) {
    const RecordView parts = RecordView::of(record);
    return parts.with_length(Part::variable, as_size(parts[value_len]));
}

inline constexpr Layout layout{{18, 6, 20, 2000, 0, -1}, 0, view};

} // namespace property

} // namespace wyn
