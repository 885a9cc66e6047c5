// A panel as a template sees it: copies of its definitions, and what the runtime makes of each field. Nothing in
// here points into the library's blocks, so it stays good while windows open and panels move.
#pragma once

#include "wyn/record_view.h"

#include <optional>
#include <string>
#include <vector>

namespace wyn::generator {

// The four parts of a record with lens words.
class Definition : public ItemAccess<Definition> {
public:
    // No record.
    Definition() = default;
    template <class Record>
    explicit Definition(const ItemAccess<Record>& record) {
        for (const Part which : {Part::lens, Part::numeric, Part::character, Part::variable}) {
            const Bytes bytes = static_cast<const Record&>(record).part(which);
            parts_[static_cast<size_t>(which)].assign(bytes.begin(), bytes.end());
        }
    }

    explicit operator bool() const { return !part(Part::numeric).empty(); }
    Bytes part(Part which) const { return parts_[static_cast<size_t>(which)]; }

private:
    mutable std::array<std::vector<uint8_t>, part_count> parts_; // written through const access, as every record is
};

struct FieldSnapshot {
    Definition definition{}; // an occurrence's is its base field's, with its own ids and place
    int32_t program_offset = 0;
    int32_t program_number = 0;
    int data_length = 0;
    std::string picture{};       // of its item in the program
    std::string initial_value{}; // formatted for display
    char protection = 0;
    bool output_only = false;
    uint8_t colour = 0;
    std::optional<Name> subpanel{}; // that a subpanel field names
};

struct PanelSnapshot {
    Definition definition;
    Definition menu;
    Definition window;
    // In stored order.
    std::vector<FieldSnapshot> fields;
    std::vector<Definition> statics;
    std::vector<Definition> groups;
    std::vector<Definition> repeats;
    std::vector<int> tab_order;
    // As a panel file stores them. The menu's is empty when there is no menu.
    std::vector<uint8_t> panel_record;
    std::vector<uint8_t> menu_record;
};

} // namespace wyn::generator
