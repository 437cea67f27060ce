#pragma once
#include <QString>

namespace dv {

// Opens a web address with the desktop's default handler.
void OpenWebAddress(const QString& url);

// The desktop's default beep.
void Beep();

}  // namespace dv
