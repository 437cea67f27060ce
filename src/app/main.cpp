// Dorvanta: backgammon against the Computer.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QRandomGenerator>

#include "platform/data_folder.h"
#include "platform/desktop.h"
#include "platform/display_checks.h"
#include "platform/single_instance.h"
#include "presentation/app_style.h"
#include "presentation/game_windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvanta"));
    QLocale::setDefault(QLocale::c()); // numbers always with "." as the decimal separator
    dv::ApplyAppStyle(app);

    QCommandLineParser options;
    options.addHelpOption();
    QCommandLineOption dataDir(QStringLiteral("data-dir"),
                               QStringLiteral("Keep the game's data in <folder>."),
                               QStringLiteral("folder"));
    options.addOption(dataDir);
    options.process(app);

    dv::SingleInstance instance(QDir::tempPath());
    if (!instance.Acquire()) {
        dv::Beep();
        return 1;
    }

    const dv::DisplayInfo display = dv::CurrentDisplay();
    if (display.depth < 16) {
        QMessageBox::critical(nullptr, QStringLiteral("Dorvanta"),
                              QStringLiteral("Minimum color quality is 16 bits per pixel!"));
        return 1;
    }
    const QString folder = dv::PrepareDataFolder(options.value(dataDir));
    if (folder.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Dorvanta"),
                              QStringLiteral("The game's data folder cannot be made."));
        return 1;
    }
    if (!dv::CheckDisplay(display, folder, dv::AskWithDontShowAgain).isEmpty()) return 1;

    const dv::DataPaths paths{folder.toStdString(),
                              QApplication::applicationDirPath().toStdString()};
    dv::GameWindows game(paths, QRandomGenerator::global()->generate64());
    game.OnQuit = [] { QApplication::quit(); };
    game.Start();
    return QApplication::exec();
}
