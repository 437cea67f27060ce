#pragma once
// The music player's playlist grid (sg15): 21 rows of 25 pixels in two columns of 30 and 750
// pixels; row 0 is the header ("Filename"), column 0 the row numbers 1..20, column 1 the file
// names. Every cell is drawn by PlaylistCellPainter.
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace dv {

class PlaylistCellPainter : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class PlaylistGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit PlaylistGrid(QWidget* parent);

    // The file name (without folder) shown on a row 1..20; empty clears it.
    void SetName(int row, const QString& name);
    QString Name(int row) const;
    int SelectedRow() const { return selectedRow_; }
    void SelectRow(int row);

  signals:
    // A click on a row 1..20.
    void RowClicked(int row);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int selectedRow_ = 1;
};

} // namespace dv
