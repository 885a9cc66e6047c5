#include "tests/support/editor_test.h"

namespace wyn::test {
namespace {
using Session = EditorTest;
TEST_F(Session, Look) {
    panel().entry("QTY").at(2, 4);
    user().clicks(in_editor(2, 5));
    takes_screenshot("shell1.bmp");
    edit();
}
} // namespace
} // namespace wyn::test
