# What scripts/run does with the forms editor when there is no display: it opens the page set-up and leaves again.
program=../bin/dlked.exe

visit() {
    goes_to "COBOL Vellisant"
    presses alt+f i
    goes_to "Page setup"
    takes_screenshot
    presses Escape
    goes_to "COBOL Vellisant"
    presses alt+f x
}
