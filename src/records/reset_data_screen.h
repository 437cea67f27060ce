#pragma once
// The "Reset data" window (TForm11): the selected player's name, rating and experience and the
// question whether to delete the data, answered with its yes and no buttons.
#include <QImage>
#include <QWidget>

class QLabel;

namespace dv {

class RoundButton;

class ResetDataWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ResetDataWindow(QWidget* parent = nullptr);

    // Shows the row's values and the question, centred over `over`, until it is answered.
    void Ask(const QString& name, const QString& rating, const QString& experience,
             const QString& question, const QWidget* over);

  signals:
    // Yes (Enter) or no (Escape); the window has hidden itself.
    void Answered(bool yes);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Answer(bool yes);

    QImage background_;
    QLabel* name_;
    QLabel* rating_;
    QLabel* experience_;
    QLabel* question_;
};

} // namespace dv
