# What scripts/run does with the forms editor when there is no display: it chooses the printer in the page set-up,
# shows the form fitted to the printer's page, and leaves again.
program=../bin/dlked.exe

# Wine comes without a printer. This one prints PostScript into build/forms.ps, and stays in the Wine prefix.
wine "$WINEPATH/add_printer.exe" "$(winepath -w "$PWD/build/forms.ps")" ||
    { echo "The printer could not be added" >&2; exit 1; }

visit() {
    goes_to "COBOL Vellisant"
    presses alt+f i
    goes_to "Page setup"
    presses F4 # the printer button
    goes_to "^Print$"
    presses Return
    goes_to "Page setup"
    presses Return
    goes_to "COBOL Vellisant"
    takes_screenshot
    presses alt+f x
}
