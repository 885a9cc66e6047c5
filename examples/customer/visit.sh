# What scripts/run does with this example when there is no display.
program=customer.exe

visit() {
    goes_to "New customer"
    types $'Ada Lovelace\tLondon\t12/10/2015\t2500.5\t15'
    clicks 150 241 # Credit card
    clicks 80 293  # the newsletter
    takes_screenshot
    presses Return
}
