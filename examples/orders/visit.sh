# What scripts/run does with this example when there is no display.
program=orders.exe

visit() {
    goes_to "Order entry"
    presses Tab Down Tab Down Tab Tab
    types 12
    presses F9
    takes_screenshot
    presses ctrl+s alt+f x
}
