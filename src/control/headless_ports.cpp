// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/headless_ports.h"

#include <cstdio>

#include "control/game_state.h"

namespace dv {

std::string ManualClock::ShortDate(const TDateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", t.Month, t.Day, t.Year);
    return text;
}

FileDialogAnswer ScriptedFileDialogs::Next(const FileDialogRequest& request) {
    Requests.push_back(request);
    if (Answers.empty()) return OnRequest ? OnRequest(request) : FileDialogAnswer{};
    FileDialogAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void HeadlessBoardView::PlanGlide(const std::string& line) {
    Note(line);
    ++Glides;
    GlidePending = true;
}

void HeadlessBoardView::MoveChecker(int fromSlot, int toSlot) {
    PlanGlide("MoveChecker " + std::to_string(fromSlot) + " " + std::to_string(toSlot));
}

void HeadlessBoardView::EnterFromBar(int slot, uint8_t side) {
    PlanGlide("EnterFromBar " + std::to_string(slot) + " " + std::to_string(side));
}

void HeadlessBoardView::BearOffChecker(int fromSlot) {
    PlanGlide("BearOffChecker " + std::to_string(fromSlot));
}

void HeadlessBoardView::RefreshSidePlates() {
    Note("RefreshSidePlates");
    if (Model.Match)
        Scores = std::to_string(Model.Match->PlayerScore) + "-" +
                 std::to_string(Model.Match->ComputerScore);
}

void HeadlessBoardView::StepGlide() {
    if (!GlidePending) return;
    GlidePending = false;
    ++Landings;
}

void HeadlessBoardView::DrawDice(uint8_t side, int v1, int v2, int a1, int a2, bool ani) {
    char text[64];
    std::snprintf(text, sizeof text, "DrawDice %d %d %d %d %d %d", side, v1, v2, a1, a2, ani);
    Note(text);
}

void HeadlessBoardView::ShowOpeningRoll(int playerDie, int computerDie) {
    Note("ShowOpeningRoll " + std::to_string(playerDie) + " " + std::to_string(computerDie));
}

void HeadlessBoardView::ShowCube(CubeSpot spot, bool slide) {
    static const char* const names[] = {"centre", "player", "computer"};
    Note(std::string("ShowCube ") + names[static_cast<int>(spot)] + (slide ? " s" : " f"));
}

void HeadlessBoardView::ShowMessagePanel(const MessagePanel& panel) {
    Note("ShowMessagePanel " + std::to_string(static_cast<int>(panel.Code)));
    Panel = panel;
    PanelOpen = true;
}

void HeadlessBoardView::HideMessagePanel() {
    Note("HideMessagePanel");
    PanelOpen = false;
}

void HeadlessWaiter::RunAside(const std::function<void()>& work) {
    Working = true;
    if (WorkOnThread)
        RunOnWorkerThread(work, [this](const std::atomic<bool>&) { PumpMessages(); });
    else {
        work();
        PumpMessages();
    }
    Working = false;
}

} // namespace dv
