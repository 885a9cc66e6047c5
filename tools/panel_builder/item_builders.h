// The items that a PanelBuilder hands out. Each is its definition record with a few chainable setters;
// `with` sets any other item of the record.
#pragma once

#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

#include <optional>
#include <string>
#include <vector>

namespace wyn::client {

inline constexpr int tenths_per_cell = 10;

// A list of i16 words as the text of a variable item.
std::string words(const std::vector<int>& values);

template <class Self>
class DefinitionBuilder {
public:
    explicit DefinitionBuilder(const Layout& layout) : record_{layout} { record_.empty_variable_items(); }

    template <class Item, class T>
    Self& with(Item item, const T& value) {
        if constexpr (std::is_same_v<Item, VarItem>) record_.assign(item, value);
        else record_.set(item, value);
        return static_cast<Self&>(*this);
    }
    Self& with(Flag option) { return with(option, true); }

    RecordBuffer& record() { return record_; }
    const RecordBuffer& record() const { return record_; }

private:
    RecordBuffer record_;
};

// Places and sizes are in the panel's cells.
template <class Self, const Word& row, const Word& col, const Word& width, const Word& height>
class ItemBuilder : public DefinitionBuilder<Self> {
public:
    using DefinitionBuilder<Self>::DefinitionBuilder;

    Self& at(int top, int left) { return this->with(row, top).with(col, left); }
    // A height of 0 is the item's own standard height.
    Self& size(int across, int down = 0) {
        return this->with(width, across * tenths_per_cell).with(height, down * tenths_per_cell);
    }
};

class FieldBuilder
    : public ItemBuilder<FieldBuilder, field_def::row, field_def::col, field_def::width, field_def::height> {
public:
    FieldBuilder(ControlKind kind, std::string_view name);

    // Text of that many characters.
    FieldBuilder& length(int characters);
    // Also settles the type and both lengths: "X(20)", "ZZ,ZZ9.99-", "MM/DD/YYYY".
    FieldBuilder& picture(std::string_view format);
    FieldBuilder& initial(std::string_view value) { return with(field_def::initial_val, value); }
    FieldBuilder& range(std::string_view low, std::string_view high);
    FieldBuilder& required() { return with(field_def::required, YesNo::yes); }
    FieldBuilder& display_only() { return with(field_def::output, Protection::display_only); }
    // Of a button, radio button or check box; "~" marks the mnemonic.
    FieldBuilder& caption(std::string_view text);
    // What a radio button or check box stores when it is on, and when it is off.
    FieldBuilder& values(std::string_view on, std::string_view off = {});
    // The entries of a list or combo box; its value is as long as the longest of them.
    FieldBuilder& items(const std::vector<std::string_view>& entries);
    FieldBuilder& default_button();
    // Where the value lies in the program's field area, in place of "behind the field before it".
    FieldBuilder& offset(int bytes);

    int id() const { return record()[field_def::id]; }
    std::string_view name() const { return name_; }
    int offset() const { return record()[field_def::prog_off]; }
    int value_length() const { return record()[field_def::prog_len]; }

private:
    std::string name_;
};

class StaticBuilder
    : public ItemBuilder<StaticBuilder, static_def::row, static_def::col, static_def::width, static_def::height> {
public:
    explicit StaticBuilder(std::string_view text) : ItemBuilder{static_def::layout} { with(static_def::text, text); }
};

class GroupBuilder
    : public ItemBuilder<GroupBuilder, group_def::row, group_def::col, group_def::width, group_def::height> {
public:
    explicit GroupBuilder(std::vector<std::string> fields)
        : ItemBuilder{group_def::layout}, members{std::move(fields)} {}

    GroupBuilder& frame(std::string_view title);
    // Exactly one member is on, and the arrow keys choose it.
    GroupBuilder& one_choice();

    std::vector<std::string> members;
};

class RepeatBuilder
    : public ItemBuilder<RepeatBuilder, repeat_def::row, repeat_def::col, repeat_def::width, repeat_def::height> {
public:
    explicit RepeatBuilder(std::vector<std::string> fields)
        : ItemBuilder{repeat_def::layout}, members{std::move(fields)} {}

    RepeatBuilder& scroll_bar(std::string_view field);
    int occurrences() const;

    std::vector<std::string> members;
    std::string scroll_bar_name;
};

} // namespace wyn::client
