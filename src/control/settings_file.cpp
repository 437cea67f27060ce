#include "control/settings_file.h"

#include <array>
#include <system_error>

#include "control/match_rules.h"
#include "records/file_store.h"

namespace dv {

namespace fs = std::filesystem;

namespace {

// The one-byte options in file order; offsets 6..9 hold the match length.
template <typename Settings> auto ByteFields(Settings& s) {
    return std::array{&s.FlipSides,
                      &s.CheckerSpeed,
                      &s.DiceAnimation,
                      &s.BarDisplay,
                      &s.DiceGenerator,
                      &s.DoublingCube,
                      &s.AlternateFirstMove,
                      &s.LeftButtonBiggestDie,
                      &s.Board,
                      &s.CheckerType,
                      &s.CrawfordRule,
                      &s.JacobyRule,
                      &s.AutomaticPlayerDice,
                      &s.LogFile,
                      &s.SoundFx,
                      &s.VoiceAlerts,
                      &s.ShowScoreBar,
                      &s.Windowed,
                      &s.SayPlayerDice,
                      &s.GameAutostart,
                      &s.CheckerInversion,
                      &s.LinearMovement,
                      &s.RatedMatches,
                      &s.AutoPassTurn,
                      &s.ForcedMoves,
                      &s.ShowTitleBar};
}

constexpr std::size_t MatchLengthOffset = 6;
constexpr std::size_t OlderLayoutSize = 29;

std::size_t OffsetOf(std::size_t field) {
    return field < MatchLengthOffset ? field : field + 4;
}

} // namespace

std::string EncodeSettings(const TSettings& s, uint32_t matchLength) {
    std::string bytes(SettingsFileSize, '\0');
    const auto fields = ByteFields(s);
    for (std::size_t i = 0; i < fields.size(); ++i)
        bytes[OffsetOf(i)] = static_cast<char>(*fields[i]);
    for (int k = 0; k < 4; ++k)
        bytes[MatchLengthOffset + k] = static_cast<char>((matchLength >> (8 * k)) & 0xFF);
    return bytes;
}

void DecodeSettings(const std::string& bytes, TSettings& s, uint32_t& matchLength) {
    if (bytes.size() < OlderLayoutSize) return;
    const auto fields = ByteFields(s);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (OffsetOf(i) < bytes.size()) *fields[i] = static_cast<uint8_t>(bytes[OffsetOf(i)]);
    matchLength = 0;
    for (int k = 0; k < 4; ++k)
        matchLength |= uint32_t{static_cast<uint8_t>(bytes[MatchLengthOffset + k])} << (8 * k);
}

void ValidateSettings(TSettings& s, uint32_t& matchLength) {
    if (!IsMatchLength(matchLength)) matchLength = 3;
    if (s.DiceGenerator > 2) s.DiceGenerator = 0;
    if (!s.DoublingCube) {
        s.CrawfordRule = 0;
        s.JacobyRule = 0;
    }
    if (s.Board > 9) s.Board = 5;
    if (s.CheckerType > 3) s.CheckerType = 0;
    if (s.DoublingCube) s.AutomaticPlayerDice = 0;
    if (s.CheckerSpeed > 3) s.CheckerSpeed = 2;
    if (!s.VoiceAlerts) s.SayPlayerDice = 0;
}

bool ReadSettings(const fs::path& dataFolder, TSettings& s, uint32_t& matchLength) {
    s = TSettings{};
    matchLength = TMatchState{}.MatchLength;
    const fs::path file = dataFolder / SettingsFileName;
    const fs::path oldFile = dataFolder / "dorva6.dat";
    std::error_code ec;
    if (fs::exists(oldFile, ec) && !fs::exists(file, ec)) fs::rename(oldFile, file, ec);
    std::string bytes;
    if (ReadFilePrefix(file, bytes, SettingsFileSize) && bytes.size() >= SettingsFileSize - 1)
        DecodeSettings(bytes, s, matchLength);
    else
        KeepDamagedFile(file); // the defaults are written over it next
    ValidateSettings(s, matchLength);
    const bool saved = WriteSettings(dataFolder, s, matchLength);
    s.SavedCrawfordRule = s.CrawfordRule;
    s.SavedDoublingCube = s.DoublingCube;
    return saved;
}

bool WriteSettings(const fs::path& dataFolder, const TSettings& s, uint32_t matchLength) {
    return WriteFileAtomically(dataFolder / SettingsFileName, EncodeSettings(s, matchLength));
}

bool RuleOptionsLocked(const TMatchState& m) {
    return m.GameInProgress || m.MatchInProgress || m.PlayerScore != 0 || m.ComputerScore != 0;
}

void LoadDefaultValues(TSettings& s, TMatchState& m) {
    const TSettings d;
    TSettings reset = d;
    reset.SayPlayerDice = 0;
    reset.ShowTitleBar = s.ShowTitleBar;
    if (RuleOptionsLocked(m)) {
        reset.RatedMatches = s.RatedMatches;
        reset.DoublingCube = s.DoublingCube;
        reset.CrawfordRule = s.CrawfordRule;
        reset.JacobyRule = s.JacobyRule;
        reset.AutomaticPlayerDice = s.AutomaticPlayerDice;
        reset.SavedDoublingCube = s.SavedDoublingCube;
        reset.SavedCrawfordRule = s.SavedCrawfordRule;
    } else {
        m.MatchLength = TMatchState{}.MatchLength;
    }
    s = reset;
}

} // namespace dv
