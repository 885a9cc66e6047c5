// The items of one tree-view control, and the cursor through which the editor reaches them. The texts are kept here
// as well as in the control, so that they come back byte for byte.
#pragma once

#include "wyn/tree_view.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace wyn::tree_view {

class TreeItems {
public:
    explicit TreeItems(HWND view) : view_{view} {}

    // Both take a request of tree_protocol, and are false when it cannot be met.
    bool set(RecordView request);
    bool get(RecordView request);

private:
    struct Node {
        std::string text; // with its padding
        HTREEITEM handle = TVI_ROOT;
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;

        int number() const;
    };

    Node* parent_of_level();
    void make_current(Node* node);
    size_t index_for(const Node& parent, tree_protocol::Place place, const std::string& text) const;

    bool insert(tree_protocol::Place place, std::string_view value);
    bool set_level(int level);
    bool go_to(int number);
    bool go_to_selection();
    bool remove_current();
    bool remove_all();
    bool report_current(RecordView request) const;

    HWND view_;
    Node root_;
    std::array<Node*, tree_protocol::level_count> current_{};
    int level_ = 0;
};

} // namespace wyn::tree_view
