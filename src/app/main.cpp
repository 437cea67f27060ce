#include <QApplication>

#include "presentation/welcome_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvanta"));
    WelcomeWindow window;
    window.show();
    return QApplication::exec();
}
