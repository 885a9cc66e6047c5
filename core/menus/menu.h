// A loaded menu: a heap object owned by a window, holding the menu's panel-file record. Like a Panel it is a
// handle that survives growth. Its items are those of the menu definition.
#pragma once

#include "core/memory/object_heap.h"
#include "core/memory/restore.h"
#include "core/window_table/window.h"

#include <optional>
#include <vector>

namespace wyn {

class Menu : public ItemAccess<Menu> {
public:
    Menu() = default;
    explicit Menu(HeapObject block) : block_{std::move(block)} {}

    explicit operator bool() const { return static_cast<bool>(block_); }

    const HeapObject& block() const { return block_; }
    // As the panel file stores it.
    Bytes record() const;
    RecordView definition() const;
    Bytes part(Part which) const { return definition().part(which); }
    // Opens (count > 0) zero bytes at an offset of a part, or closes bytes before it, and keeps all lengths right.
    // False when the record would be too long for the file.
    bool resize_part(Part which, size_t offset, ptrdiff_t count) const;

    // In tree order, as views with the menu_option items. They point into the block.
    std::vector<RecordView> options() const;
    // The position of the first option with that id.
    std::optional<size_t> find_option(int id) const;

private:
    HeapObject block_;
};

// The menu that the window itself carries; false when it has none loaded.
Menu window_menu(const Window& window);
// The menu that serves the current window: for one with a toolbar, its parent's.
Menu current_menu();

// These look in the current menu. No record when there is no such option.
RecordView find_menu_option(int option_id);
// The id of the option that the key chooses; 0 for none.
int find_menu_option_by_key(int key);
// Whether choosing the option returns to the program without validating the current field.
bool is_menu_option_checked(int option_id);

// Makes the window that carries the current window's menu current for a scope.
class MenuWindowScope {
public:
    MenuWindowScope();

private:
    Restore<Window> window_;
};

} // namespace wyn
