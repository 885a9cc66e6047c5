/*
 * Sets values in the Windows user locale, opens a window and checks which formats the library took
 * over from them. The locale and the DTE and NUM settings have to be in place before
 * open_hidden_window, because the results are read right after it.
 */
#include "core/configuration/options.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

class [[nodiscard]] LocaleSetting {
public:
    // The old value is read before the new one is set, so that the destructor can put it back even
    // when a test fails.
    LocaleSetting(LCTYPE what, const char* value) : what_{what} {
        GetLocaleInfoA(LOCALE_USER_DEFAULT, what, before_, sizeof before_);
        SetLocaleInfoA(LOCALE_USER_DEFAULT, what, value);
    }
    ~LocaleSetting() { SetLocaleInfoA(LOCALE_USER_DEFAULT, what_, before_); }

private:
    LCTYPE what_;
    char before_[80] = "";
};

TEST(UserLocale, GivesTheDateAndNumberFormatsOnRequest) {
    reserve_shared_services();
    const LocaleSetting settings[] = {
        {LOCALE_SSHORTDATE, "d.M.yy"}, {LOCALE_SDECIMAL, ","}, {LOCALE_STHOUSAND, "'"}, {LOCALE_INEGNUMBER, "3"}};
    configure("DTE", "1");
    configure("NUM", "1");
    open_hidden_window();
    EXPECT_EQ(configured_date_format(), "DD.MM.YYYY");
    EXPECT_EQ(main_options().decimal_point, ',');
    EXPECT_EQ(main_options().thousands_separator, '\'');
    // Windows style 3 writes the sign right after the number, as in 1.1-, which the option counts
    // as 2.
    EXPECT_EQ(main_options().negative_sign_position, 2);
}

// A separator of NUL would end every number's text where it stands.
TEST(UserLocale, KeepsASeparatorWhereTheLocaleGivesNone) {
    reserve_shared_services();
    const LocaleSetting settings[] = {{LOCALE_SDECIMAL, ","}, {LOCALE_STHOUSAND, ""}};
    configure("NUM", "1");
    open_hidden_window();
    EXPECT_EQ(main_options().decimal_point, ',');
    EXPECT_EQ(main_options().thousands_separator, '.');
}

} // namespace
} // namespace wyn::test
