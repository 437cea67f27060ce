// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint on the game screen (key ?): the Player's distinct legal plays for the roll, ranked
// as the level chosen ranks them (with the match's score and the cube): at Master by its own
// search, its choice first, at every other level by the Strong evaluator; each with its
// notation, equity, difference to the best and chances;
// under the list the line that says why the best play is better than the one selected. A panel
// drawn over the board that the Player drags anywhere; a click selects a play, a double click,
// Enter or "Play" makes it through the Player's queue, Escape or "Close" hides the panel.
// Before the Player's roll the same panel gives the cube hint: double or not, the answer the
// Computer should give, the cubeful equities of no double, double-take and double-pass and the
// Player's chances, by the Strong evaluator (by Master's when Master is the level chosen);
// "Double" offers the double, and the panel goes once the Player has rolled.
// It opens where it hides least of the board (its cube, dice and checkers), the plates and the
// buttons, and finds such a place again when the window changes size; once the Player has
// dragged it, it stays where he put it (inside the window).
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/cube_verdict.h"
#include "ai/hint_ranking.h"
#include "ai/neural_computer.h"
#include "ai/play_reasons.h"
#include "control/screen_context.h"
#include "presentation/panel_place.h"

namespace dv {

class HintPanel : public QWidget {
    Q_OBJECT
  public:
    // The weights of the Strong level, or nullptr with the reason.
    using NetworkSource = std::function<const TNeuralWeights*(std::string& error)>;

    // A play of the Player written in the usual notation ("24/18 13/11*").
    using PlayWriter = std::function<std::string(const TBoardState& before, const TPlay& play)>;

    HintPanel(QWidget* mainWindow, const ScreenContext& context, NetworkSource networks,
              PlayWriter notation);
    ~HintPanel() override;

    // Ranks the plays of the Player's roll, or before the roll judges the cube, and shows the
    // panel; the refusal buzz, and false, outside the Player's turn.
    bool Open();

    // The cube hint is shown (not the plays).
    bool CubeHint() const { return cubeHint_; }
    const TCubeVerdict& Verdict() const { return verdict_; }
    const TGameChances& CubeChances() const { return cubeChances_; }
    // Why the Player cannot double now ("" when he can).
    const std::string& CubeNote() const { return cubeNote_; }
    // The line under the verdict: what each side's right action is worth.
    std::string CubeReason() const;

    int PlayCount() const { return static_cast<int>(ranked_.size()); }
    const THintPlay& RankedPlay(int i) const { return ranked_[static_cast<size_t>(i)]; }
    const std::string& Notation(int i) const { return notations_[static_cast<size_t>(i)]; }
    int Selected() const { return selected_; }
    void Select(int row);
    // The line for the selected play (empty for the best one or when the facts are alike).
    std::string WhyText();
    // Makes the selected play and hides the panel.
    void PlaySelected();
    // What the panel says instead of a list (no network), else empty.
    const std::string& Message() const { return message_; }

    // What the panel would hide on the main window (unset: it opens at the window's top right).
    std::function<std::vector<SightPart>()> PartsInSight;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Where it hides least, or where the Player dragged it.
    void Place();
    // A place the panel may take: most of it inside the main window.
    QPoint KeptInside(QPoint to) const;
    int RowAt(QPoint p) const;
    QRect PlayButton() const;
    QRect CloseButton() const;
    const TPlayFacts& FactsOf(int row);
    NeuralComputer& JudgeFor(const TNeuralWeights* weights);
    void OpenCubeHint(const TNeuralWeights* weights);
    // The line under the list while the best play is selected: what ranked it.
    std::string BestPlayNote() const;
    void PaintCubeHint(QPainter& p);
    void DoubleNow();
    // "Play" (or "Double" before the roll) has something to do.
    bool PlayButtonShown() const;

    ScreenContext c_;
    NetworkSource networks_;
    PlayWriter notation_;
    std::unique_ptr<PlayList> search_;
    std::unique_ptr<PlayOutcomes> outcomes_;
    std::unique_ptr<PlayOutcomes> replies_;
    TBoardState start_;
    std::string dice_;
    std::vector<THintPlay> ranked_;
    std::vector<std::string> notations_;
    std::vector<std::optional<TPlayFacts>> facts_;
    std::optional<TPlayFacts> before_;
    std::string message_;
    bool cubeHint_ = false;
    std::unique_ptr<NeuralComputer> judge_; // made with the first network it is given
    const TNeuralWeights* judgeWeights_ = nullptr;
    ComputerLevel level_ = ComputerLevel::Strong; // whose figures rank
    TCubeVerdict verdict_;
    TGameChances cubeChances_{};
    bool inMatch_ = false;
    std::string cubeNote_;
    QTimer* rollWatch_ = nullptr; // hides the cube hint once the Player has rolled
    int selected_ = 0;
    int first_ = 0; // the first row shown
    std::optional<QPoint> dragFrom_;
    bool dragged_ = false; // the Player has put it where he wants it
};

} // namespace dv
