// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/dice_tally.h"

#include <charconv>

#include "records/file_store.h"

namespace dv {

namespace {
constexpr std::string_view kHeader = "dice tally 1:";
constexpr size_t kMaxFileSize = 512;
} // namespace

int RollKind(int d1, int d2) {
    const int high = d1 > d2 ? d1 : d2;
    const int low = d1 > d2 ? d2 : d1;
    return (high - 1) * high / 2 + (low - 1);
}

void KindDice(int kind, int& high, int& low) {
    high = 1;
    while (RollKind(high + 1, 1) <= kind)
        ++high;
    low = kind - RollKind(high, 1) + 1;
}

double KindChance(int kind) {
    int high, low;
    KindDice(kind, high, low);
    return (high == low ? 1.0 : 2.0) / 36.0;
}

void TallyRoll(TDiceTally& t, int d1, int d2) {
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return;
    ++t.Count[static_cast<size_t>(RollKind(d1, d2))];
}

uint64_t TotalRolls(const TDiceTally& t) {
    uint64_t n = 0;
    for (uint32_t c : t.Count)
        n += c;
    return n;
}

void DiceTallies::CountRoll(int d1, int d2) {
    TallyRoll(match_, d1, d2);
    TallyRoll(allTime_, d1, d2);
}

void DiceTallies::Clear() {
    undoMatch_ = match_;
    undoAllTime_ = allTime_;
    match_ = allTime_ = {};
}

void DiceTallies::UndoClear() {
    match_ = undoMatch_;
    allTime_ = undoAllTime_;
}

std::string DiceTallyText(const TDiceTally& t) {
    std::string text(kHeader);
    for (uint32_t c : t.Count)
        text += ' ' + std::to_string(c);
    return text + '\n';
}

TDiceTally DiceTallyFromText(std::string_view text) {
    if (text.substr(0, kHeader.size()) != kHeader) return {};
    text.remove_prefix(kHeader.size());
    TDiceTally t;
    for (uint32_t& c : t.Count) {
        if (text.empty() || text.front() != ' ') return {};
        text.remove_prefix(1);
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), c);
        if (ec != std::errc() || end == text.data()) return {};
        text.remove_prefix(static_cast<size_t>(end - text.data()));
    }
    return text == "\n" ? t : TDiceTally{};
}

TDiceTally LoadDiceTally(const std::filesystem::path& folder) {
    std::string text;
    if (!ReadFilePrefix(folder / DiceTallyFileName, text, kMaxFileSize)) return {};
    return DiceTallyFromText(text);
}

bool SaveDiceTally(const std::filesystem::path& folder, const TDiceTally& t) {
    return WriteFileAtomically(folder / DiceTallyFileName, DiceTallyText(t));
}

} // namespace dv
