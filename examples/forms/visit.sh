# What scripts/run does with the forms editor when there is no display: it writes a few texts on a form, chooses the
# printer in the page set-up, shows the form fitted to the printer's page, and leaves without saving.
program=../bin/dlked.exe

# Wine comes without a printer. This one prints PostScript into build/forms.ps, and stays in the Wine prefix; its
# description is kept in build/ too.
(cd build && wine "$WINEPATH/add_printer.exe" "$(winepath -w "$PWD/forms.ps")") ||
    { echo "The printer could not be added" >&2; exit 1; }

text_tool=16

# writes ROW COLUMN TEXT on the form
writes() {
    clicks $text_tool 30
    clicks $((15 + 8 * $2 + 4)) $((100 + 16 * $1 + 8))
    clicks 200 52 && types "$3" && presses Return
}

# Keys go to the window that has the focus, which the dialogs do not always take by themselves here.
focuses() { xdotool windowactivate --sync "$visited_window"; }

visit() {
    goes_to "COBOL Vellisant"
    sizes_window 1270 980
    writes 1 4 "Invoice"
    writes 3 4 "Customer:"
    writes 4 4 "Date:"
    writes 6 4 "Article"
    writes 6 40 "Quantity"
    writes 6 60 "Price"
    writes 20 60 "Total:"

    presses alt+f i
    goes_to "Page setup"
    presses F4 # the printer button
    goes_to "^Print$"
    focuses
    presses Return
    goes_to "Page setup"
    focuses
    presses Tab Return # OK
    goes_to "COBOL Vellisant"
    takes_screenshot

    presses alt+f x
    goes_to "Exit current panel"
    focuses
    presses n
}
