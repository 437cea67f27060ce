// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/top20_screen.h"

#include <QLabel>
#include <string>
#include <vector>

#include "control/addresses.h"
#include "online/countries.h"
#include "presentation/screen_parts.h"
#include "records/players.h"
#include "records/rating.h"
#include "screens/send_data_screen.h"
#include "text/plain_text.h"

namespace dv {

namespace {

constexpr int Columns = 5;   // row number, name, rating, experience, country
constexpr int StatusGap = 6; // between the close button and the status line
constexpr int StatusHeight = 24;

ListScreenLook Top20Look() {
    return {QStringLiteral("Top20"),
            "top20",
            {30, 290, 100, 140, 220},
            25,
            14,
            QStringLiteral("Post data"),
            QStringLiteral("postdata")};
}

TGrid EmptyTop20Grid() {
    TGrid grid(Columns, kTop20Rows + 1);
    const char* headings[Columns] = {"", "Top Players", "Rating", "Experience", "Country"};
    for (int col = 0; col < Columns; ++col)
        grid.Cell(col, 0) = headings[col];
    for (int row = 1; row <= kTop20Rows; ++row)
        grid.Cell(0, row) = std::to_string(row);
    return grid;
}

// A text from the list server as the list shows it: only the characters the server itself takes
// in a name (no control characters, no direction overrides, no broken UTF-8), at most a name's
// length.
std::string Shown(const std::string& text) {
    std::string kept;
    for (char ch : text)
        if (IsNameCharacter(ch) && kept.size() < MaxNameLength) kept += ch;
    return kept;
}

QString CountryText(const std::string& code) {
    const std::string_view name = CountryName(code);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

Top20Screen::Top20Screen(QWidget* mainWindow, const ScreenContext& context, HttpGet& http,
                         std::string userId, std::string secret, std::string country)
    : ListScreen(mainWindow, context, Top20Look()), http_(http), userId_(std::move(userId)),
      secret_(std::move(secret)), country_(std::move(country)), grid_(EmptyTop20Grid()) {
    SetList(grid_, [this](int row, int col) {
        return ListCellStyle(row, col, row == grid_.Row, CopperHighlight, CopperHighlight,
                             col >= 2);
    });
    // Rows are chosen with the mouse; Enter, Space and Escape stay with the window and close it.
    Grid()->setFocusPolicy(Qt::NoFocus);
    connect(Grid(), &GridTable::CellSelected, this, [this](int row, int) {
        if (row >= 1 && row <= kTop20Rows) SelectRow(row);
    });
    status_ = ScreenLabel(this, QColor(kCopper), 15, true);
    status_->setAlignment(Qt::AlignCenter);
    status_->setObjectName(QStringLiteral("top20-status"));
    send_ = new SendDataWindow(this);
    connect(send_, &SendDataWindow::Answered, this, [this](bool yes) { SendAnswered(yes); });
}

void Top20Screen::LayOut() {
    ListScreen::LayOut();
    const QRect list = Grid()->geometry();
    const QWidget* close = CloseButton();
    status_->setGeometry(list.left(), close->geometry().bottom() + 1 + StatusGap, list.width(),
                         StatusHeight);
}

void Top20Screen::Open() {
    status_->clear();
    ShowList();
    SelectRow(1);
    gt();
    SelectRow(1);
}

void Top20Screen::gt() {
    for (int row = 1; row <= kTop20Rows; ++row)
        for (int col = 1; col < Columns; ++col)
            grid_.Cell(col, row).clear();
    view_ = TTop20View{};
    Grid()->Model()->Refresh();
    {
        const auto busy = c_.G.BusyWhile();
        view_ = DownloadTop20(http_, ListServerBase());
    }
    if (!view_.Valid) {
        grid_.Cell(1, 1) = view_.Status;
    } else {
        for (int k = 0; k < kTop20Rows; ++k) {
            const TTop20Entry& e = view_.Rows[std::size_t(k)];
            grid_.Cell(1, k + 1) = Shown(e.Name);
            grid_.Cell(2, k + 1) = Shown(e.Rating);
            grid_.Cell(3, k + 1) = Shown(e.Experience);
            grid_.Cell(4, k + 1) = Shown(e.Country);
        }
    }
    Grid()->Model()->Refresh();
}

void Top20Screen::SelectRow(int row) {
    grid_.Row = row;
    QString hint;
    if (view_.Valid) {
        const TTop20Entry& e = view_.Rows[std::size_t(row - 1)];
        hint = QString::fromStdString(Top20RowHint(LevelName(e.RatingValue), e.Country));
    }
    Grid()->setToolTip(hint);
    Grid()->Model()->Refresh();
}

void Top20Screen::ShowStatus(const TStatusLine& line) {
    SetLabelColour(status_, QColor::fromRgba(line.Argb));
    status_->setText(QString::fromStdString(line.Text));
    if (line.ErrorSound) {
        c_.ErrorSound();
        c_.Wait.Delay(Pause::AfterErrorBuzz);
    }
}

bool Top20Screen::MayClose() const {
    return !c_.State().Flags.Busy;
}

void Top20Screen::ActionClick() {
    if (c_.State().Flags.Busy) return;
    status_->clear();
    if (view_.Valid) c_.ClickSound();
    const TGrid& players = c_.G.Players().Grid();
    std::vector<TLocalPlayer> local;
    for (int row = 1; row <= MaxPlayers; ++row)
        local.push_back({players.Cell(ColName, row), players.Cell(ColRating, row),
                         players.Cell(ColExperience, row)});
    const TPostPlan plan = PlanPost(view_, local, userId_);
    if (!plan.Refusal.Text.empty()) {
        ShowStatus(plan.Refusal);
        return;
    }
    const TLocalPlayer& best = local[std::size_t(plan.BestRow)];
    pending_ = {userId_, best.Name, best.Rating, best.Experience, country_, plan.ReplaceId};
    send_->Ask(QString::fromStdString(best.Name),
               QString::fromStdString(ShortestDecimal(plan.BestRating)),
               QString::fromStdString(best.Experience), QString::fromStdString(country_),
               CountryText(country_), this);
}

void Top20Screen::SendAnswered(bool yes) {
    if (!yes) {
        c_.ClickSound();
        return;
    }
    if (c_.State().Flags.Busy) { // the question stays until it can be carried out
        send_->ShowOver(this);
        return;
    }
    pst(pending_);
    gt();
}

void Top20Screen::pst(const TPostFields& fields) {
    TStatusLine line;
    {
        const auto busy = c_.G.BusyWhile();
        line = Post(http_, ListServerBase(), fields, secret_);
    }
    ShowStatus(line);
}

} // namespace dv
