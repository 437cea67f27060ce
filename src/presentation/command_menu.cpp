// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/command_menu.h"

#include <cstring>

#include "presentation/main_window.h"

namespace dv {

namespace {

// The groups of the menu by the commands' names, in order; a command named in no group (the
// panel's answers, which its own buttons give) is not in the menu.
struct Group {
    const char* Title; // nullptr: entries at the top level
    std::initializer_list<const char*> Names;
};
const Group Groups[] = {
    {nullptr,
     {"Play", "Undo", "Take back one checker", "Move", "Hint", "Double", "End game", "Resign",
      "Next kind of resignation", "Concede the match"}},
    {"Files", {"Save the game", "Replay a game", "Load a position", "Save the position"}},
    {"Replay",
     {"Pause or go on", "Step back", "Step forward", "Slower", "Faster", "Play on from here",
      "End the replay"}},
    {"Board",
     {"Full screen", "Flip sides", "Checker colours", "Next checkers", "Next board",
      "Previous board", "Title bar"}},
    {"Windows",
     {"Settings", "Statistics", "History", "Review the match", "Players", "Position editor",
      "Top 20", "Help", "Music player", "Check for updates"}},
    {"Information", {"Player information", "Time", "About"}},
    {nullptr, {"Menu", "Minimise", "Exit"}},
};

const char* const Look = R"(
QMenu { background: #1D1B1A; color: #D0CCC8; border: 1px solid #C25C3A; border-radius: 6px;
    padding: 6px 0; font-size: 14px; }
QMenu::item { padding: 5px 26px 5px 18px; }
QMenu::item:selected { background: #C25C3A; color: #101010; }
QMenu::item:disabled { color: #6E6864; }
QMenu::separator { height: 1px; background: #4A3A32; margin: 5px 10px; }
QMenu::right-arrow { width: 8px; height: 8px; }
)";

} // namespace

CommandMenu::CommandMenu(MainWindow& window) : QMenu(&window), window_(window) {
    setObjectName(QStringLiteral("command-menu"));
    setStyleSheet(QString::fromLatin1(Look));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

void CommandMenu::Fill() {
    clear();
    for (const Group& group : Groups) {
        QMenu* into = this;
        if (group.Title) {
            if (!actions().isEmpty() && !actions().last()->menu()) addSeparator();
            into = addMenu(QString::fromLatin1(group.Title));
            into->setStyleSheet(styleSheet());
        } else if (!actions().isEmpty() && !actions().last()->isSeparator()) {
            addSeparator();
        }
        for (const char* name : group.Names)
            for (const MainWindow::Command& command : MainWindow::Commands()) {
                if (std::strcmp(command.Name, name) != 0) continue;
                QAction* entry =
                    into->addAction(QString::fromLatin1(command.Name) + QLatin1Char('\t') +
                                    QString::fromLatin1(command.KeyText));
                entry->setEnabled(window_.CommandAllowed(command));
                connect(entry, &QAction::triggered, this,
                        [this, &command] { window_.RunCommand(command); });
                break;
            }
    }
}

void CommandMenu::OpenAt(const QPoint& globalPoint) {
    Fill();
    popup(globalPoint);
}

} // namespace dv
