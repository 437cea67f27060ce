#include "sounds.h"

#include "effects.h"
#include "voices.h"

#include "presentation/asset_table.h"

#include <cstdio>
#include <functional>
#include <map>

namespace ag {
namespace {

using ClipMaker = std::function<bool(const dv::ClipAsset&, const QString& path)>;

ClipMaker Effect(std::function<Stereo(int, double)> make) {
    return [make](const dv::ClipAsset& c, const QString& path) {
        return WriteWav(make(c.rate, c.seconds), path);
    };
}

ClipMaker Voice(const char* words) {
    return [words](const dv::ClipAsset& c, const QString& path) {
        return SpeakClip(words, c.rate, c.seconds, path);
    };
}

std::map<std::string, ClipMaker> Makers() {
    std::map<std::string, ClipMaker> m = {
        {"AudioPlayer6", Effect(ButtonClick)},
        {"AudioPlayer7", Effect(RefusalBuzz)},
        {"AudioPlayer8", Effect([](int r, double s) { return DiceRoll(r, s, 801); })},
        {"AudioPlayer4", Effect([](int r, double s) { return DiceRoll(r, s, 402); })},
        {"AudioPlayer13", Effect(OpeningJingle)},
        {"update-notice", Effect(UpdateNotice)},
        {"AudioPlayer2", Voice("Welcome to Dorvanta backgammon!")},
        {"AudioPlayer5", Voice("Goodbye!")},
        {"AudioPlayer26", Voice("Exit.")},
        {"AudioPlayer24", Voice("New game.")},
        {"AudioPlayer11", Voice("Double!")},
        {"AudioPlayer9", Voice("Black wins!")},
        {"AudioPlayer10", Voice("White wins!")},
        {"one", Voice("One.")},
        {"two", Voice("Two.")},
        {"three", Voice("Three.")},
        {"four", Voice("Four.")},
        {"five", Voice("Five.")},
        {"six", Voice("Six.")},
        {"AudioPlayer12", Voice("Move.")},
        {"AudioPlayer27", Voice("Undo.")},
        {"AudioPlayer28", Voice("Stop.")},
        {"AudioPlayer30", Voice("End game.")},
        {"AudioPlayer29", Voice("Menu.")},
        {"AudioPlayer33", Voice("Music.")},
        {"AudioPlayer25", Voice("Settings.")},
        {"AudioPlayer1", Voice("Position editor.")},
        {"AudioPlayer21", Voice("Let's play!")},
        {"AudioPlayer22", Voice("Website.")},
        {"AudioPlayer31", Voice("Top twenty.")},
        {"AudioPlayer32", Voice("Help.")},
        {"players", Voice("Players.")},
        {"statist", Voice("Statistics.")},
        {"histo", Voice("History.")},
    };
    m["AudioPlayer3"] = Effect([](int r, double s) { return CheckerClick(r, s, 0); });
    for (int c = 1; c <= 6; ++c)
        m["AudioPlayer" + std::to_string(13 + c)] =
            Effect([c](int r, double s) { return CheckerClick(r, s, c); });
    return m;
}

} // namespace

bool WriteClips(const QString& root, const QString& only) {
    const auto makers = Makers();
    bool ok = true;
    for (const dv::ClipAsset& c : dv::ClipAssets()) {
        const QString file = QString::fromUtf8(c.file.data(), int(c.file.size()));
        if (!only.isEmpty() && !file.contains(only)) continue;
        auto it = makers.find(std::string(c.name));
        if (it == makers.end() || !it->second(c, root + "/" + file)) {
            std::fprintf(stderr, "cannot make clip %s\n", std::string(c.name).c_str());
            ok = false;
        }
    }
    return ok;
}

} // namespace ag
