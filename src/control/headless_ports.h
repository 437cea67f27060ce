// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ports of the game without a window: glides land at once, waits advance a manual clock,
// dialogs answer from a script. The game runs on them in tests and in `dorvanta-cli selfplay`.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ports/board_view.h"
#include "ports/file_dialogs.h"
#include "ports/sounds.h"
#include "ports/waiter.h"

namespace dv {

// A clock that moves only when told to (or when the headless waiter waits).
class ManualClock : public Clock {
  public:
    explicit ManualClock(TDateTime start = TDateTime{2024, 3, 1, 10, 0, 0, 0})
        : ms_(start.ToMilliseconds()) {}
    TDateTime Now() override { return TDateTime::FromMilliseconds(ms_); }
    std::string ShortDate(const TDateTime& t) override; // "MM/dd/yyyy"
    void Advance(int64_t ms) { ms_ += ms; }

  private:
    int64_t ms_;
};

// Every wait advances the clock by the time asked for and returns at once; the time scale is
// 0 from the start. OnMessages, when set, runs wherever the window would process messages. The
// work given to Await runs at once, then messages are processed once, as if they had come during
// it; with WorkOnThread set it runs on a thread of its own, as in the window, while messages are
// processed once. Working holds while such work runs.
class HeadlessWaiter : public Waiter {
  public:
    explicit HeadlessWaiter(ManualClock& clock) : clock_(clock) { TimeScale = 0; }
    std::function<void()> OnMessages;
    int64_t WaitedMs = 0; // total of the waits asked for
    bool WorkOnThread = false;
    bool Working = false;

  protected:
    void PumpMessages() override {
        if (OnMessages) OnMessages();
    }
    void WaitFor(int nominalMs, double) override {
        clock_.Advance(nominalMs);
        WaitedMs += nominalMs;
        PumpMessages();
    }
    void RunAside(const std::function<void()>& work) override;

  private:
    ManualClock& clock_;
};

// Remembers the names of the clips played (only while Keep is set) and counts them.
class RecordingSounds : public Sounds {
  public:
    void Start(SoundClip clip) override {
        ++Count;
        if (Keep) Played.emplace_back(ClipName(clip));
    }
    bool Keep = true;
    int64_t Count = 0;
    std::vector<std::string> Played;
};

// Answers each dialog with the next scripted answer (when none is left: OnRequest's answer, or
// cancel) and keeps the failures reported.
class ScriptedFileDialogs : public FileDialogs {
  public:
    FileDialogAnswer Save(const FileDialogRequest& request) override { return Next(request); }
    FileDialogAnswer Open(const FileDialogRequest& request) override { return Next(request); }
    void ReportFailure(const std::string& message) override { Failures.push_back(message); }
    std::deque<FileDialogAnswer> Answers;
    std::function<FileDialogAnswer(const FileDialogRequest&)> OnRequest;
    std::vector<FileDialogRequest> Requests;
    std::vector<std::string> Failures;

  private:
    FileDialogAnswer Next(const FileDialogRequest& request);
};

// A board without pictures: every operation returns at once, a glide lands at once. It counts
// the calls and, while Keep is set, writes each as a line ("MoveChecker 12 17") into Calls so
// that tests can read what the game asked of the board.
class HeadlessBoardView : public BoardView {
  public:
    void Bind(const SceneModel& model) override { Model = model; }
    void DealBoard() override { Note("DealBoard"); }
    void RedrawBoard(bool allShown) override { Note("RedrawBoard " + std::to_string(allShown)); }
    void RefreshSidePlates() override;
    void DrawPointMarkers(bool always) override {
        Note("DrawPointMarkers " + std::to_string(always));
    }
    void FadeCheckersIn() override { Note("FadeCheckersIn"); }
    void FadeCheckersOut() override { Note("FadeCheckersOut"); }
    void SetGameButtons() override { Note("SetGameButtons"); }
    void MoveChecker(int fromSlot, int toSlot) override;
    void EnterFromBar(int slot, uint8_t side) override;
    void BearOffChecker(int fromSlot) override;
    void HitToBar(int slot) override { Note("HitToBar " + std::to_string(slot)); }
    void StepGlide() override;
    void DrawDice(uint8_t side, int v1, int v2, int a1, int a2, bool ani) override;
    void ShowOpeningRoll(int playerDie, int computerDie) override;
    void PlaceDice(bool lift) override { Note("PlaceDice " + std::to_string(lift)); }
    void ShowCube(CubeSpot spot, bool slide) override;
    void ShowMessagePanel(const MessagePanel& panel) override;
    void RedrawMessagePanel(const MessagePanel& panel) override { Panel = panel; }
    void HideMessagePanel() override;
    void ShowTip(const std::string& text) override { Note("ShowTip " + text); }
    void ShowRefusal(const Refusal& refusal) override { Refusals.push_back(refusal); }
    void ShowNotice(const std::string& text) override { Notices.push_back(text); }
    void ShowClock(const std::string& text) override { Clock = text; }
    void AdvanceTextCountdowns() override {}
    int HoverSlot() override { return Hover; }

    SceneModel Model;
    bool Keep = true;
    std::vector<std::string> Calls;
    int64_t CallCount = 0;
    int64_t Glides = 0;   // glides planned
    int64_t Landings = 0; // glides played to their end
    bool GlidePending = false;
    bool PanelOpen = false;
    MessagePanel Panel;               // the last panel shown
    std::vector<Refusal> Refusals;    // the refusals' signs asked for, in order
    std::vector<std::string> Notices; // the notices shown, in order
    std::string Clock;
    std::string Scores; // the scores the plates showed last, "Player-Computer"
    int Hover = 0;

  private:
    void Note(const std::string& line) {
        ++CallCount;
        if (Keep) Calls.push_back(line);
    }
    void PlanGlide(const std::string& line);
};

} // namespace dv
