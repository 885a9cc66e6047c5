// The page set-up: choosing the printer that the form is designed for.
#pragma once

namespace wyn::forms {

// When the user leaves it with Enter and has a printer, the form is fitted to that printer's page.
void converse_page_setup();

} // namespace wyn::forms
