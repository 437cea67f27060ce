#pragma once
// Plain text helpers of the online exchanges, independent of the system's locale. Numbers are
// plain digits with "." as the decimal separator: no sign, no exponent, no spaces.
#include <cstdint>
#include <string>
#include <string_view>

namespace dv {

// "1712.35", "1500", "0.5"; false for "", "1,5", "-3", "1e3", " 12", "12.".
bool ParseDecimal(std::string_view text, double& value);

// "0" .. "4294967295"; false for anything else.
bool ParseWhole(std::string_view text, std::uint32_t& value);

// The shortest text that reads back as the same number: 1712.5, 1700, 1612.37.
std::string ShortestDecimal(double value);

bool IsAsciiAlnum(char ch);
std::string AsciiUpper(std::string_view text);

} // namespace dv
