# What scripts/run does with the editor when there is no display: it paints a small panel and saves it.
program=../bin/wyned.exe

# The tool buttons, by how far from the left they lie.
text_tool=16 entry_tool=64 button_tool=88 radio_tool=112 check_tool=136 combo_tool=160 list_tool=184

# paints TOOL ROW COLUMN [TEXT]
paints() {
    clicks "$1" 30
    clicks $((6 + 8 * $3)) $((91 + 16 * $2))
    [[ -z ${4:-} ]] || { clicks 200 52 && types "$4" && presses Return; }
}

visit() {
    rm -f "$WINEPREFIX/drive_c/shop.pan"
    goes_to "WYN - no file"
    sizes_window 860 500
    drags 700 336 700 180 # more room for the properties

    presses alt+f e
    goes_to "^New$"
    types 'C:\shop.pan'
    presses Return
    goes_to "WYN - .*shop.pan"

    paints $text_tool 1 2 "Article:"
    paints $combo_tool 1 14 "Bolts,Bolts,Nuts"
    paints $text_tool 3 2 "Quantity:"
    paints $text_tool 5 2 "Delivery:"
    paints $radio_tool 5 14 "Collect"
    paints $radio_tool 5 26 "By post"
    paints $check_tool 7 14 "Urgent"
    paints $text_tool 9 2 "Store:"
    paints $list_tool 9 14 "East,North,South,West"
    paints $button_tool 16 14 "Order"
    paints $entry_tool 3 14
    presses ctrl+s
    goes_to "Name the panel"
    types ORDER
    presses Return

    goes_to "WYN - .*shop.pan"
    clicks 585 90 # opens the panel's node in the tree
    clicks 300 400
    takes_screenshot
    drags 700 180 700 336
    presses alt+f x
}
