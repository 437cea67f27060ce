#pragma once
// UserId: the identifier of this installation's user on the list server. It is made at random
// at the first start and kept in the data folder, so it stays the same for one user and differs
// between users.
#include <filesystem>
#include <string>
#include <string_view>

namespace dv {

inline constexpr std::string_view kUserIdFile = "dvnid.txt";

// A valid identifier: 8 to 40 letters and digits.
bool IsUserId(std::string_view text);

// Reads the identifier kept in dataFolder; makes, stores and returns a new one when there is
// none or the file is damaged. Should the file not be writable, the new one serves this run.
std::string LoadOrMakeUserId(const std::filesystem::path& dataFolder);

} // namespace dv
