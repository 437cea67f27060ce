// SPDX-License-Identifier: GPL-3.0-or-later
// Dorvanta: backgammon against the Computer.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "ai/shared_bear_off_tables.h"
#include "app/game_windows.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"
#include "platform/display_checks.h"
#include "platform/end_signals.h"
#include "platform/game_message_box.h"
#include "platform/large_blocks.h"
#include "platform/program_files.h"
#include "platform/qt_housekeeping.h"
#include "platform/single_instance.h"
#include "presentation/app_icon.h"
#include "presentation/app_style.h"
#include "program_version.h"
#include "records/bear_off_cache.h"
#include "records/file_store.h"

namespace {

// The game's command line.
struct GameOptions {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows these options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version.")};
    QCommandLineOption dataDir{QStringLiteral("data-dir"),
                               QStringLiteral("Keep the game's data in <folder> (default: "
                                              "Kestrune/Dorvanta in the Documents folder)."),
                               QStringLiteral("folder")};
    GameOptions() {
        parser.setApplicationDescription(QStringLiteral("Backgammon against the Computer."));
        parser.addOptions({help, version, dataDir});
    }

    // Reads the arguments: answers --help and --version on standard output and names a bad
    // argument on standard error. The exit code when the program ends here.
    std::optional<int> EndsHere(const QStringList& arguments) {
        if (!parser.parse(arguments)) {
            std::fprintf(stderr, "dorvanta: %s\n", qPrintable(parser.errorText()));
            return 2;
        }
        if (parser.isSet(help)) {
            std::fputs(qPrintable(parser.helpText()), stdout);
            return 0;
        }
        if (parser.isSet(version)) {
            std::printf("dorvanta %.*s\n", int(dv::kProgramVersion.size()),
                        dv::kProgramVersion.data());
            return 0;
        }
        return std::nullopt;
    }
};

// --help and --version are answered without a window system, before the GUI starts.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char* word : {"--help", "-h", "--version", "-v"})
            if (std::strcmp(argv[i], word) == 0) return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        return GameOptions().EndsHere(app.arguments()).value_or(0);
    }
    // SIGTERM, SIGHUP and SIGINT end the program: before the game has read its data at once,
    // as nothing is to be saved yet (a question about the display may be open), and from the
    // game's start on with the exit's saves.
    dv::EndSignals endSignals;
    dv::SayEachWarningOnce();
    dv::IgnoreFileSizeSignal();
    dv::ReturnLargeBlocksToSystem();
    QApplication app(argc, argv);
    endSignals.Listen([] { std::_Exit(1); });
    QApplication::setApplicationName(QStringLiteral("Dorvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrune.Dorvanta"));
    QApplication::setWindowIcon(dv::AppIcon());
    QLocale::setDefault(QLocale::c()); // numbers always with "." as the decimal separator
    GameOptions options;
    if (const std::optional<int> exitCode = options.EndsHere(app.arguments())) return *exitCode;
    dv::ApplyAppStyle(app);

    const QString folder = dv::PrepareDataFolder(options.parser.value(options.dataDir));
    if (folder.isEmpty()) {
        dv::TellInGameLook(nullptr, QStringLiteral("Error"),
                           QStringLiteral("The game's data folder cannot be made."));
        return 1;
    }
    dv::SingleInstance instance(folder);
    if (!instance.Acquire()) {
        instance.AskRunningCopyToShow();
        dv::Beep();
        return 1;
    }
    dv::KeepQtSettingsIn(folder);

    const dv::DisplayInfo display = dv::CurrentDisplay();
    if (display.depth < 16) {
        dv::TellInGameLook(nullptr, QStringLiteral("Error"),
                           QStringLiteral("Minimum color quality is 16 bits per pixel!"));
        return 1;
    }
    if (!dv::CheckDisplay(display, folder, dv::AskWithDontShowAgain).isEmpty()) return 1;

    const QString files = dv::ProgramFilesFolder(QApplication::applicationDirPath());
    const dv::DataPaths paths{folder.toStdString(), files.toStdString()};
    dv::SetBearOffTablesSource(
        [file = paths.File(dv::BearOffCacheName)] { return dv::CachedBearOffTables(file); });
    // Read (or at the first start computed) while the window opens, so that no hint or play
    // of the Computer waits for them later.
    std::thread bearOffTables([] { dv::SharedBearOffTables(); });
    dv::GameWindows game(paths, QRandomGenerator::global()->generate64());
    game.OnQuit = [] { QApplication::quit(); };
    endSignals.Listen([&game] { game.Main().ExitAtOnce(); });
    // A second start (the menu entry clicked again) shows this copy: the main window, and over
    // it whichever screen or message is open.
    instance.OnShowAsked = [&game] {
        dv::BringToFront(game.Main());
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &game.Main() && window->isVisible()) dv::BringToFront(*window);
    };
    game.AskNameAtFirstStart = true;
    game.Start();
    const int exitCode = QApplication::exec();
    bearOffTables.join();
    return exitCode;
}
