#pragma once
#include <QWidget>

// The first window of the game: shows the product name until the real main screen exists.
class WelcomeWindow : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
