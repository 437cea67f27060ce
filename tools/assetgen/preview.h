#pragma once
// Pictures for looking at the art: a contact sheet of every picture, and boards with checkers,
// dice, cube and tray pieces placed by the board geometry tables.
#include <QString>

namespace ag {

bool WriteContactSheet(const QString& file);
bool WritePreviews(const QString& dir);

}  // namespace ag
