// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review of a match in a window of its own: the match's record analysed off the window's
// thread by the figures of the level chosen (Master's own search at Master, else the Strong
// evaluator; a progress bar meanwhile), then every decision of both sides
// in a list with its mark, each side's error rates (mEMG per move, per cube decision and
// overall) and the match's performance; the board of the decision chosen, after the play made
// or after the best one; Left and Right step back and forward, N jumps to the next error, B
// shows the best play or the one made, Escape closes.
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ai/neural_weights.h"
#include "control/screen_context.h"
#include "presentation/screen_window.h"
#include "records/match_review.h"

class QTimer;

namespace dv {

class LabelledButton;
class PositionPicture;
class RoundButton;

class ReviewScreen : public ScreenWindow {
    Q_OBJECT
  public:
    // The Strong level's weights, or nullptr with the reason.
    using NetworkSource = std::function<const TNeuralWeights*(std::string& error)>;

    ReviewScreen(QWidget* mainWindow, const ScreenContext& context, NetworkSource networks);
    ~ReviewScreen() override;

    // Shows the window and starts the analysis of a record's text (a game stream or a text
    // record of a match); what cannot be read or judged is said in the window instead, and
    // `missing` without a record.
    void Open(const std::string& recordText, const std::string& title,
              const std::string& missing = NoRecordYetText);
    static constexpr const char* NoRecordYetText =
        "No match has been recorded yet: play one, then review it here.";

    bool Analysing() const { return worker_.joinable(); }
    // What the window says instead of the review (a record it cannot read), else "".
    const std::string& Message() const { return message_; }
    const TMatchReview& Review() const { return review_; }
    const std::vector<TReviewStep>& Steps() const { return steps_; }
    int Step() const { return step_; }
    void StepTo(int step);
    // The next decision marked doubtful or worse after the current one (none: it stays).
    void NextError();
    // The board shows the position after the best play instead of the one made.
    bool ShowsBest() const { return showBest_; }
    void ShowBest(bool best);

  protected:
    void LayOut() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class Page;
    void Finished();
    // The stepping buttons show only while there is something to step through.
    void ShowStepButtons();
    void Paint(QPainter& p);
    void PaintSummary(QPainter& p);
    void PaintStep(QPainter& p);
    void PaintList(QPainter& p);
    void Click(QPoint at);
    void Wheel(int rows);
    const QImage& BoardImage();
    void Close();

    ScreenContext c_;
    NetworkSource networks_;
    Page* page_;
    RoundButton* close_;
    LabelledButton *back_, *forward_, *nextError_, *best_;
    QTimer* poll_;
    std::thread worker_;
    std::atomic<int> done_{0}, total_{1};
    std::atomic<bool> ready_{false};
    std::unique_ptr<TMatchReview> result_; // written by the worker until ready_
    TRecordedMatch match_;
    ComputerLevel level_ = ComputerLevel::Strong; // whose figures judge
    std::string title_, message_;
    TMatchReview review_;
    std::vector<TReviewStep> steps_;
    int step_ = 0;
    int first_ = 0; // the list's first row shown
    bool showBest_ = false;
    std::unique_ptr<PositionPicture> picture_;
    QImage board_;
    int boardFor_ = -1; // the step and view board_ shows (step * 2 + best)
};

} // namespace dv
