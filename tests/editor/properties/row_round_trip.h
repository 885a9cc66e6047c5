// Holds a property table against a table of cases, one for each row in order: what the row must be (its label,
// where its value lies in the copy file's layout, its form, its access, its flags and its list), and, for a
// writable row, a value that is typed into the grid, applied, and then read back from the item's definition at
// that place. Another item kind needs only its cases and a way to read its definition back.
#pragma once

#include "core/text/numbers.h"
#include "tests/editor/properties/property_test.h"

#include <functional>

namespace wyn::test {

// Where a value lies in a definition.
struct RowPlace {
    Part part = Part::fixed; // fixed: the row has no value
    int offset = 0;          // in the variable part: the item's number, from 1
    int length = 0;
    uint8_t mask = 0;
};
inline constexpr RowPlace nowhere{};
constexpr RowPlace chars(int offset, int length = 1) { return {Part::character, offset, length}; }
constexpr RowPlace bit(int offset, uint8_t mask) { return {Part::character, offset, 1, mask}; }
constexpr RowPlace word(int offset) { return {Part::numeric, offset, 2}; }
constexpr RowPlace item(int number) { return {Part::variable, number}; }

enum RowFlags : int {
    plain = 0,
    read_only = 0x01,
    if_allowed = 0x02, // the test's item allows it
    has_editor = 0x04, // besides what a list gives
    free_text = 0x08,
    geometry = 0x10,
    editor_stores = 0x20, // the cell shows a summary: what is typed there is not stored, the row's editor stores
};

struct RowCase {
    std::string_view label; // empty for a separator
    RowPlace place;
    editor::PropertyForm form;
    int flags = plain;
    const void* list = nullptr;   // the row's choice list or keyed list; a yes/no row's is implied
    std::string_view typed = {};  // what the user types into the cell of a writable row
    std::string_view stored = {}; // the bytes at the place afterwards, when they are not what `typed` reads as
    int twin = -1;                // the numeric offset of a 32-bit twin
};

// The place of a table's row, in the terms of RowPlace, and how a place reads in a failure.
inline RowPlace place_of(const editor::PropertyRow& row) {
    using enum editor::PropertyForm;
    if (row.form == heading || row.form == separator) return nowhere;
    if (row.item.is_variable()) return item(row.item.offset + 1);
    return {row.item.part, row.item.offset, row.item.length, row.item.mask};
}
inline std::string describe(const RowPlace& place) {
    switch (place.part) {
    case Part::variable: return "V" + std::to_string(place.offset);
    case Part::numeric: return "N" + std::to_string(place.offset);
    case Part::character: {
        std::string text = "C" + std::to_string(place.offset);
        if (place.mask != 0) text += " bit " + hex_literal(place.mask);
        else if (place.length != 1) text += " (" + std::to_string(place.length) + ")";
        return text;
    }
    default: return "nowhere";
    }
}

inline bool is_read_only(const RowCase& row) { return (row.flags & read_only) != 0; }
inline const void* list_of(const editor::PropertyRow& row) {
    return row.sections.empty() ? static_cast<const void*>(row.options.data()) : row.sections.data();
}

inline void expect_row(const editor::PropertyRow& row, const RowCase& expected) {
    using editor::PropertyAccess;
    EXPECT_EQ(row.label, expected.form == editor::PropertyForm::separator ? "" : expected.label);
    EXPECT_EQ(describe(place_of(row)), describe(expected.place));
    EXPECT_EQ(row.form, expected.form);
    const PropertyAccess access = expected.flags & read_only    ? PropertyAccess::read_only
                                  : expected.flags & if_allowed ? PropertyAccess::if_item_allows
                                                                : PropertyAccess::writable;
    EXPECT_EQ(row.access, access);
    const bool is_yes_no = expected.form == editor::PropertyForm::yes_no;
    EXPECT_EQ(list_of(row), is_yes_no ? editor::yes_or_no : expected.list);
    EXPECT_EQ(row.has_editor, (expected.flags & has_editor) != 0 || expected.list != nullptr || is_yes_no);
    EXPECT_EQ(row.is_free_text, (expected.flags & free_text) != 0);
    EXPECT_EQ(row.is_geometry, (expected.flags & geometry) != 0);
    const bool has_twin = row.twin && row.twin->part == Part::numeric;
    EXPECT_EQ(has_twin ? row.twin->offset : -1, expected.twin);
}

class RowRoundTrip : public PropertyTest {
protected:
    using Reader = std::function<RecordBuffer()>;
    using Bytes = std::function<std::string(const RecordBuffer&)>;

    // Lists the item and holds each row of its table against its case, in order: the row is what the case says
    // (`expect_row` for the kind of case), it is protected just where the case is read-only (`is_read_only`), and
    // a writable one is then written and read back by `write(index, case)`.
    template <class Case, class Write>
    static void for_each_row(const editor::ItemRef& which, std::span<const Case> cases, const Write& write) {
        list(which);
        const editor::PropertyTable table = editor::property_grid.table;
        ASSERT_EQ(std::ssize(table), std::ssize(cases)) << "rows of " << table[0].label;
        for (int index = 0; index < std::ssize(table); ++index) {
            const Case& expected = cases[index];
            SCOPED_TRACE(std::string{table[0].label} + " row " + std::to_string(index) + " " +
                         std::string{expected.label});
            expect_row(table[index], expected);
            const bool protects = is_read_only(expected);
            EXPECT_EQ(editor::property_grid.is_protected(index), protects);
            if (!protects) write(index, expected);
        }
    }
    // A row of a field's table: what is typed is what the definition then holds at the row's place.
    static void check_rows(const editor::ItemRef& which, std::span<const RowCase> cases, const Reader& read_back) {
        for_each_row(which, cases, [&](int index, const RowCase& row) { write_and_read_back(index, row, read_back); });
    }

    // Types the value into the row's cell; where the cell shows no more than a summary, what is typed there must
    // leave the place as it was, and the row's editor stores the value instead, by `store`.
    using Store = std::function<void(int, std::string_view)>;
    static void type_in(int index, std::string_view typed, bool by_editor, const Reader& read_back,
                        const Bytes& at_place, const Store& store = editor::store_property_item) {
        if (!by_editor) {
            apply(index, typed);
            return;
        }
        const std::string before = at_place(read_back());
        apply(index, "13 27");
        EXPECT_EQ(at_place(read_back()), before) << "typed into the cell";
        store(index, typed);
        editor::apply_grid_change(index);
    }
    // After a value is typed into a row whose value is not a variable item: the row shows what was typed, and
    // given its former value again, its place holds what it held before the value was typed.
    static void expect_given_back(int index, std::string_view typed, const std::string& former, const Reader& read_back,
                                  const Bytes& at_place, const RecordBuffer& before) {
        EXPECT_EQ(trimmed(editor::property_value(index)), typed);
        apply(index, former);
        EXPECT_EQ(at_place(read_back()), at_place(before)) << "given back " << former;
    }

private:
    static std::string bytes_at(const RecordBuffer& definition, const RowPlace& place) {
        if (place.part == Part::variable)
            return std::string{definition[VarItem{static_cast<uint8_t>(place.offset - 1)}]};
        return std::string{as_text(slice(definition.part(place.part), place.offset, place.length))};
    }

    // What the typed text reads as, by the copy file's layout of the place.
    static std::string expected_bytes(const RowCase& row, std::string_view before) {
        using enum editor::PropertyForm;
        if (!row.stored.empty()) return std::string{row.stored};
        if (row.place.mask != 0) {
            const uint8_t byte = before.empty() ? 0 : static_cast<uint8_t>(before[0]);
            return std::string(1,
                               static_cast<char>(row.typed == "Yes" ? byte | row.place.mask : byte & ~row.place.mask));
        }
        const int32_t typed_number = parse_long(row.typed);
        if (row.place.part == Part::numeric)
            return bytes_of(static_cast<int16_t>(row.twin >= 0 && typed_number > INT16_MAX ? -1 : typed_number));
        if (row.form == colour || row.form == byte_number) return std::string(1, static_cast<char>(typed_number));
        if (row.typed.starts_with("x\"")) return std::string(1, static_cast<char>(parse_hex_pair(row.typed)));
        if (row.place.part == Part::character) return padded(row.typed, as_size(row.place.length));
        return std::string{row.typed};
    }

    static void write_and_read_back(int index, const RowCase& row, const Reader& read_back) {
        if (row.typed.empty()) {
            ADD_FAILURE() << "a writable row without a value to type";
            return;
        }
        const RecordBuffer before = read_back();
        expect_offered(index, row, before);
        const std::string former{editor::property_value(index)};
        type_in(index, row.typed, (row.flags & editor_stores) != 0, read_back,
                [&](const RecordBuffer& definition) { return bytes_at(definition, row.place); });
        const RecordBuffer after = read_back();
        EXPECT_EQ(bytes_at(after, row.place), expected_bytes(row, bytes_at(before, row.place)));
        if (row.twin >= 0 && parse_long(row.typed) > INT16_MAX) {
            const Long twin{Part::numeric, static_cast<uint16_t>(row.twin)};
            EXPECT_EQ(after[twin], parse_long(row.typed));
        }
        if (row.place.part == Part::variable) return;
        expect_given_back(
            index, row.typed, former, read_back,
            [&](const RecordBuffer& definition) { return bytes_at(definition, row.place); }, before);
    }

    // A value typed into a row with a list is one of the list's for this item.
    static void expect_offered(int index, const RowCase& row, const RecordBuffer& definition) {
        const editor::PropertyRow& table_row = editor::property_grid.table[index];
        if (row.list == nullptr || table_row.form == editor::PropertyForm::bit_set) return;
        const editor::PropertyOptions options =
            table_row.sections.empty() ? table_row.options
                                       : editor::options_for(table_row.sections, definition[field_def::ctrl_type],
                                                             definition[field_def::type]);
        EXPECT_TRUE(std::ranges::find(options, row.typed, &editor::PropertyOption::label) != options.end())
            << row.typed << " is not offered";
    }
};

} // namespace wyn::test
