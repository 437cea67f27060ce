#pragma once
// The open and save dialogs of the game on Qt's file dialogs. A filter "Name|*.ext|Other|*.x"
// becomes Qt's "Name (*.ext);;Other (*.x)"; the default extension is added to a chosen name
// that has none.
#include <QString>
#include <QWidget>

#include "control/file_dialogs.h"

namespace dv {

// "Dorva (.sav)|*.sav|JPEG picture (.jpg)|*.jpg" as Qt's "Dorva (.sav) (*.sav);;...".
QString QtFilterText(const std::string& filter);

class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    FileDialogAnswer Save(const FileDialogRequest& request) override;
    FileDialogAnswer Open(const FileDialogRequest& request) override;

  private:
    FileDialogAnswer Run(const FileDialogRequest& request, bool save);
    QWidget* parent_;
};

} // namespace dv
