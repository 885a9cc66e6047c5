// The copy file and the headers describe the same records. Every name of the copy file must compile as an item of
// the headers, here or there; GnuCOBOL supplies its offset, length and value (build.cmake).
#include "wyn/function_codes.h"
#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/buffer.h"
#include "wyn/records/clipboard_data.h"
#include "wyn/records/color_def.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/file_def.h"
#include "wyn/records/font_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/menu_def.h"
#include "wyn/records/message_data.h"
#include "wyn/records/name_def.h"
#include "wyn/records/ocx_parm.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/property.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/repeat_ext.h"
#include "wyn/records/static_def.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/vbx_parm.h"
#include "wyn/records/window_def.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

// The bytes of an item of any kind.

template <class T>
Bytes place(const RecordView& record, Value<T> item) {
    // The item's type gives its length, so an int16_t item must take up two bytes in the copy file
    // as well.
    return slice(record.part(item.part), item.offset, sizeof(T));
}
Bytes place(const RecordView& record, Text item) { return record.bytes(item); }
Bytes place(const RecordView& record, VarItem item) { return record.bytes(item); }
Bytes place(const RecordView& record, VarWord word) {
    // A position counts words of two bytes: word(0) lies at byte 0 of its item and word(3) at byte
    // 6.
    return slice(record.bytes(VarItem{word.item}), 2 * word.position, 2);
}
template <class Letters>
Bytes place(const RecordView& record, MarkedLetter<Letters> item) {
    // The mark and the letter share one byte, so the item's place is that of the byte.
    return place(record, item.byte);
}

// An item of a record within the record.
template <class Item>
struct Inner {
    // Finds the inner record within the outer one. The view it returns must point into the outer
    // record's own bytes, as expect_item measures the distance from that record's start.
    RecordView (*inner)(const RecordView&);
    Item item;
};
// Takes the item's type from the second argument, so that the tables below can write Inner{first,
// item} without naming it.
template <class Item>
Inner(RecordView (*)(const RecordView&), Item) -> Inner<Item>;
template <class Item>
Bytes place(const RecordView& record, Inner<Item> item) {
    // The inner item may be of any kind that has an overload of place.
    return place(item.inner(record), item.item);
}

// Makes a record as large as the copy file's, where that has more room than its lens words claim at first.
template <const Layout& layout, size_t variable_length = 0>
struct Blank : RecordBuffer {
    // The layout is a template argument so that Record{} needs no arguments in the macros of the
    // test. A variable_length of 0 leaves the part as the layout makes it.
    Blank() : RecordBuffer{layout} {
        if (variable_length != 0) resize(Part::variable, variable_length);
    }
};

// Each record by the copy file's prefix, with the items that go by another name in the headers.

#define COPY_RECORD(header, ...)                                                                                       \
    using namespace header;                                                                                            \
    using namespace record_head;                                                                                       \
    using Record = Blank<header::layout __VA_OPT__(, ) __VA_ARGS__>

namespace copy {
namespace np {
// The using-directives make the header's items reachable as copy::np::item. A name declared in the
// prefix's namespace itself takes precedence over them in such a lookup, so the constants below
// can add names or replace those of a header.
COPY_RECORD(null_parm);
}
namespace nd {
COPY_RECORD(name_def);
}
namespace bf {
COPY_RECORD(buffer);
}
namespace fi {
COPY_RECORD(file_def);
// The copy file names the length word of a variable item as an item of its own; length() gives
// that word.
constexpr auto name_len = name.length();
} // namespace fi
namespace cd {
COPY_RECORD(converse_data);
}
namespace wd {
COPY_RECORD(window_def);
constexpr auto title_len = title.length();
} // namespace wd
namespace pd {
COPY_RECORD(panel_def);
constexpr auto desc_len = description.length(), title_len = title.length(), curs_key_len = curs_keys.length(),
               ctrl_key_len = ctrl_keys.length(), syns_len = syns.length(), msg_text_len = msg_text.length(),
               user_len = user_data.length(), help_len = help_keyword.length();
// The copy file leaves out the ending that the headers use. A trailing underscore, as in delete_,
// avoids a C++ keyword, and ctrl_key stands for the first word of the list ctrl_keys.
constexpr auto left = left_key, right = right_key, up = up_key, down = down_key, tab = tab_key, backtab = backtab_key,
               tb_erase = tb_erase_key, bt_erase = bt_erase_key, delete_ = delete_key, backspac = backspac_key,
               erase = erase_key, insert = insert_key, home = home_key, end = end_key, scrl_up = scrl_up_key,
               scrl_dn = scrl_dn_key, scrl_lt = scrl_lt_key, scrl_rt = scrl_rt_key, home_pan = home_pan_key,
               end_pan = end_pan_key, ctrl_key = ctrl_keys.word(0);
} // namespace pd
namespace fd {
COPY_RECORD(field_def);
constexpr auto format_len = fmt.length(), caption_len = caption.length(), initial_len = initial_val.length(),
               class_len = class_name.length(), range_len = range_vals.length(), discrete_len = disc_vals.length(),
               msg_text_len = msg_text.length(), user_len = user_data.length(), help_len = help_keyword.length();
constexpr auto case_ = letter_case;
// Covers the whole variable part, whatever items it is divided into.
constexpr Text var_data{Part::variable, 0, rest_of_part};
} // namespace fd
namespace sd {
COPY_RECORD(static_def);
constexpr auto text_len = text.length();
} // namespace sd
namespace gd {
COPY_RECORD(group_def);
constexpr auto id_len = fld_ids.length(), title_len = title.length();
// A list in the copy file is checked by its first element, here the word at position 0.
constexpr auto fld_id = fld_ids.word(0);
} // namespace gd
namespace rd {
COPY_RECORD(repeat_def);
constexpr auto base_len = base_ids.length();
constexpr auto base_id = base_ids.word(0);
// The file items belong to a record inside the repeat record, which source finds. They are
// qualified with repeat_def because the bare name would already mean the constant that is being
// declared.
constexpr Inner file_ind{source<RecordView>, repeat_def::file_ind}, file_len{source<RecordView>, repeat_def::file_len};
constexpr Inner file_name{source<RecordView>, repeat_def::file_name};
} // namespace rd
namespace rx {
COPY_RECORD(repeat_ext);
// These words lie in the long_data of the record's tail, so they are looked up there and still
// measured from the start of the whole record.
RecordView longs(const RecordView& record) { return tail(record).long_data; }
constexpr Inner next_occ_l{longs, repeat_ext::next_occ_l}, new_disp_l{longs, repeat_ext::new_disp_l},
    block_disp_l{longs, repeat_ext::block_disp_l}, total_occs_l{longs, repeat_ext::total_occs_l};
} // namespace rx
namespace md {
COPY_RECORD(menu_def);
}
namespace mdo {
using Record = md::Record;
// Prefix mdo describes an option inside its menu: Record is the whole menu, and the offsets of the
// first option's items count from the menu's start.
RecordView first(const RecordView& menu) { return menu_def::option(menu, 0); }
constexpr Inner id{first, menu_option::id}, ownr_id{first, menu_option::ownr_id}, acc_key{first, menu_option::acc_key};
constexpr Inner type{first, menu_option::type};
constexpr Inner state{first, menu_option::state};
constexpr Inner text{first, menu_option::text};
} // namespace mdo
namespace mo {
// The same option as a record of its own, so here the offsets count from the option's start.
COPY_RECORD(menu_option);
constexpr auto name_len = name.length(), text_len = text.length();
} // namespace mo
namespace fo {
COPY_RECORD(font_def);
}
namespace co {
// The second argument reaches Blank as variable_length and gives the variable part 30 bytes.
COPY_RECORD(color_def, 30);
// The copy file's plain names stand for the foreground's items, so each of them is looked up in
// that inner record.
RecordView first(const RecordView& colour) { return fg_bg(colour, foreground); }
constexpr Inner num{first, color_def::num}, text{first, color_def::text}, red{first, color_def::red},
    green{first, color_def::green}, blue{first, color_def::blue};
constexpr Inner type{first, color_def::type};
constexpr Inner system{first, color_def::system};
} // namespace co
namespace ms {
COPY_RECORD(message_data);
constexpr auto title_len = title.length(), line_len = text.length();
} // namespace ms
namespace cb {
COPY_RECORD(clipboard_data);
constexpr Text text{Part::variable, 0, rest_of_part};
} // namespace cb
namespace pr {
COPY_RECORD(property, 30000);
// As value runs to the end of the part, its expected length is the 30000 bytes given to Blank.
// bit_value is the first byte of bit_values.
constexpr Text value{Part::variable, 0, rest_of_part}, bit_value{bit_values.part, bit_values.offset, 1};
} // namespace pr
namespace oc {
COPY_RECORD(ocx_parm);
constexpr auto value_len = value.length(), type_len = value_type.length();
// The copy file numbers the parameters from 1, the header from 0.
constexpr auto parm_len_1_l = parm_len_l(0), parm_len_2_l = parm_len_l(1), parm_len_3_l = parm_len_l(2),
               parm_len_4_l = parm_len_l(3), parm_len_5_l = parm_len_l(4);
// Both are given by fixed places in the variable part: parm_value fills bytes 90 to 169, and
// parm_type follows at 170.
constexpr Text parm_value{Part::variable, 90, 80}, parm_type{Part::variable, 170, 10};
} // namespace oc
namespace vb {
COPY_RECORD(vbx_parm);
}

namespace function_codes {
using enum Function;
// Two names of the copy file may stand for one value of the enumeration, so each extra name is set
// equal to the header's.
constexpr auto set_vbx = set_ocx, get_vbx = get_ocx, execute_program_2 = execute_program;
} // namespace function_codes
namespace reserved_codes {
using enum Function;
}
namespace keys {
using namespace key;
// delete_ and switch_ carry an underscore because the bare words are C++ keywords.
constexpr auto backspac = backspace, esc = escape, delete_ = del, switch_ = switch_window, vbx = ocx;
} // namespace keys
namespace mouse_shapes {
using enum MouseShape;
}
namespace system_colrs {
using namespace colr;
constexpr auto default_ = standard;
} // namespace system_colrs
namespace field_types {
// The copy file counts these two among the field types, while the headers keep them in Protection.
constexpr auto display_only = Protection::area_display_only, greyed_out = Protection::greyed;
}
namespace lines = line_char;
} // namespace copy

template <class Item>
void expect_item(const char* name, const RecordBuffer& record, Item item, ptrdiff_t offset, size_t length) {
    // The bytes point into the record, so subtracting its address gives the offset across all
    // parts, as the copy file counts it.
    const Bytes bytes = place(record.view(), item);
    EXPECT_EQ(bytes.data() - record.address(), offset) << name;
    EXPECT_EQ(bytes.size(), length) << name;
}

template <class Item>
void expect_initial(const char* name, const Layout& layout, Item item, int value) {
    // Reads a record fresh from its layout, which holds the initial values before anything is set.
    EXPECT_EQ(RecordBuffer{layout}[item], value) << name;
}

void expect_number(const char* name, auto in_header, int in_copy_file) {
    // The cast lets scoped enumerations, which don't convert by themselves, be compared like plain
    // numbers and sizes.
    EXPECT_EQ(static_cast<int>(in_header), in_copy_file) << name;
}

// The included list consists of calls of the four macros below, each of which becomes a statement
// of this test. They must therefore be defined before the include.
TEST(CopyFile, AgreesWithTheHeadersInEveryOffsetLengthAndValue) {
#define CONSTANT(table, name, value) expect_number(#name, copy::table::name, value);
#define RECORD(prefix, length) expect_number(#prefix, copy::prefix::Record{}.all_bytes().size(), length);
// The temporary record lives until the call of expect_item has ended, so the bytes found in it
// stay valid for both checks.
#define ITEM(prefix, name, offset, length)                                                                             \
    expect_item(#prefix " " #name, copy::prefix::Record{}, copy::prefix::name, offset, length);
#define INITIAL(prefix, name, value) expect_initial(#prefix " " #name, copy::prefix::layout, copy::prefix::name, value);
#include "copy_file_items.inc"
}

} // namespace
} // namespace wyn
