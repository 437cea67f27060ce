// "Save a game / match": the stream of the current (or last) match game, or the text record of
// the match, copied to a file the Player chooses.
#include <filesystem>

#include "control/game.h"
#include "records/file_store.h"

namespace dv {

void Game::SaveGameOrMatch() {
    ControllerFlags& f = S.Flags;
    if (f.ReplayActive || f.AutoFinish || f.MessageOpen || f.Drawing || f.Animating || f.Busy)
        return;
    FileDialogRequest request;
    request.Title = "Save a game / match";
    request.Filter = "Dorva game (.gam)|*.gam|Text file (.txt)|*.txt";
    request.DefaultExtension = "gam";
    request.StartFolder = ports_.Paths.Games();
    request.ConfirmOverwrite = true;
    f.Busy = 1;
    const FileDialogAnswer answer = ports_.Dialogs.Save(request);
    f.Busy = 0;
    if (!answer.Accepted) return;
    const std::filesystem::path source =
        ports_.Paths.Games() / (answer.FilterIndex == 2 ? RecordFileName : StreamFileName);
    std::string bytes;
    if (!ReadWholeFile(source, bytes, 16 << 20)) return ErrorClick();
    // The copy replaces the target in one step, so a failed copy leaves the old file whole.
    if (!WriteFileAtomically(answer.Path, bytes)) {
        ErrorClick();
        ports_.Dialogs.ReportFailure("The game could not be saved to " + answer.Path.string() +
                                     ".");
    }
}

}  // namespace dv
