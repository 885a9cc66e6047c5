// A PostScript printer of 300 dots to the inch that prints to a file. It is the default printer while it exists.
#pragma once

#include <windows.h>

#include <string>

namespace wyn::test {

class PostScriptPrinter {
public:
    // Whatever is printed on it goes to this file of the test's folder.
    static constexpr const char* output = "printed.ps";

    PostScriptPrinter();
    ~PostScriptPrinter();
    PostScriptPrinter(const PostScriptPrinter&) = delete;
    PostScriptPrinter& operator=(const PostScriptPrinter&) = delete;

    // A context with a page begun.
    HDC begin_page();
    // Answers the PostScript.
    std::string end_page(HDC dc);
    // Whether the PostScript of the last job holds the text.
    bool has_printed(std::string_view text) const;

private:
    HANDLE printer_ = nullptr;
};

} // namespace wyn::test
