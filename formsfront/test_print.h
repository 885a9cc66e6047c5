// Printing the form under design once, as a program would.
#pragma once

namespace wyn::forms {

// On the printer of the page set-up, or else on the default printer.
void print_test_page();

} // namespace wyn::forms
