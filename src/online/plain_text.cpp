#include "online/plain_text.h"

#include <charconv>

namespace dv {

namespace {

bool AllDigits(std::string_view text) {
    for (char ch : text)
        if (ch < '0' || ch > '9') return false;
    return !text.empty();
}

} // namespace

bool ParseDecimal(std::string_view text, double& value) {
    const auto point = text.find('.');
    if (!AllDigits(text.substr(0, point))) return false;
    if (point != std::string_view::npos && !AllDigits(text.substr(point + 1))) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseWhole(std::string_view text, std::uint32_t& value) {
    if (!AllDigits(text)) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string ShortestDecimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool IsAsciiAlnum(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    return upper;
}

} // namespace dv
