#include <gtest/gtest.h>

#include "online/check_sum.h"
#include "online/countries.h"
#include "online/plain_text.h"

namespace {

TEST(ListCheckSum, IsTheXorPlusTheSumOfTheCharacterCodes) {
    EXPECT_EQ(dv::ListCheckSum("abc"), "390");
    EXPECT_EQ(dv::ListCheckSum(""), "");
    EXPECT_EQ(dv::ListCheckSum("A"), "130");
    EXPECT_EQ(dv::ListCheckSum("\xE9"), "466"); // codes above 127 count as 8-bit values
    EXPECT_EQ(dv::ListCheckSum("aa"), "194");   // the exclusive or cancels out
}

TEST(PlainText, ReadsOnlyPlainDecimalNumbers) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    for (const Case& c : {Case{"1712.35", true, 1712.35},
                          {"1500", true, 1500},
                          {"0.5", true, 0.5},
                          {"", false, 0},
                          {"1,5", false, 0},
                          {"-3", false, 0},
                          {"1e3", false, 0},
                          {" 12", false, 0},
                          {"12.", false, 0},
                          {".5", false, 0},
                          {"inf", false, 0},
                          {"1.2.3", false, 0},
                          {"nan", false, 0}}) {
        double value = 0;
        EXPECT_EQ(dv::ParseDecimal(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    std::uint32_t whole = 0;
    EXPECT_TRUE(dv::ParseWhole("4294967295", whole));
    EXPECT_EQ(whole, 4294967295u);
    for (const char* bad : {"4294967296", "", "+1", "1.0", "12a"})
        EXPECT_FALSE(dv::ParseWhole(bad, whole)) << bad;
}

TEST(PlainText, WritesTheShortestDecimalForm) {
    EXPECT_EQ(dv::ShortestDecimal(1712.5), "1712.5");
    EXPECT_EQ(dv::ShortestDecimal(1700), "1700");
    EXPECT_EQ(dv::ShortestDecimal(1612.37), "1612.37");
}

TEST(Countries, NamesTheCodesOfTheTableExactly) {
    EXPECT_EQ(dv::CountryName("DEU"), "Germany");
    EXPECT_EQ(dv::CountryName("ABW"), "Aruba");
    EXPECT_EQ(dv::CountryName("ZWE"), "Zimbabwe");
    EXPECT_EQ(dv::CountryName("ALA"), "\xC3\x85land Islands");
    EXPECT_EQ(dv::CountryName("SHN"), "Saint Helena, Ascension and Tristan da Cunha");
    EXPECT_EQ(dv::CountryName("PRK"), "Korea");
    for (const char* unknown : {"deu", "XXX", "", "None", "SSD", "DE"})
        EXPECT_EQ(dv::CountryName(unknown), "") << unknown;
}

TEST(Countries, UserCountryMapsTheSystemTerritoryToItsAlpha3Code) {
    struct Case {
        const char *alpha2, *alpha3;
    };
    for (const Case& c : {Case{"DE", "DEU"},
                          {"de", "DEU"},
                          {"GB", "GBR"},
                          {"US", "USA"},
                          {"AX", "ALA"},
                          {"KP", "PRK"},
                          {"KR", "KOR"},
                          {"SS", "SSD"},
                          {"XK", "None"},
                          {"", "None"},
                          {"419", "None"},
                          {"D", "None"}})
        EXPECT_EQ(dv::UserCountry(c.alpha2), c.alpha3) << c.alpha2;
    EXPECT_TRUE(dv::IsCountryCode("SSD"));
    EXPECT_FALSE(dv::IsCountryCode("None"));
}

} // namespace
