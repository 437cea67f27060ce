#include "music/playlist_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "music/music_player.h"
#include "presentation/screen_parts.h"

namespace dv {

namespace {

constexpr int kRowHeight = 25;
constexpr int kNumberWidth = 30;
constexpr int kNameWidth = 750;
// The grid's text: "Verdana" at round(1056 / pixels per inch) points, 1056 / 72 pixels.
constexpr int kTextPixels = 15;

const QColor kHeaderOdd(0x30, 0x30, 0x30);
const QColor kHeaderEven(0x38, 0x38, 0x38);
const QColor kHeaderText(0xC0, 0xC0, 0xC0);
const QColor kCellOdd(0x18, 0x18, 0x18);
const QColor kCellEven(0x1D, 0x1D, 0x1D);
const QColor kAccent(0xC2, 0x5C, 0x3A);
const QColor kSelectedText(0x10, 0x10, 0x10);

} // namespace

void PlaylistCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const int row = index.row();
    const bool header = row == 0 || index.column() == 0;
    const bool odd = row % 2 == 1;
    const auto* grid = qobject_cast<const PlaylistGrid*>(option.widget);
    const bool selected = !header && grid && grid->SelectedRow() == row;

    QColor background = header ? (odd ? kHeaderOdd : kHeaderEven) : (odd ? kCellOdd : kCellEven);
    QColor text = header ? kHeaderText : kAccent;
    if (selected) {
        background = kAccent;
        text = kSelectedText;
    }
    painter->save();
    painter->fillRect(option.rect, background);
    painter->setFont(ScreenFont(kTextPixels, header || selected));
    painter->setPen(text);
    const QString value = index.data().toString();
    if (index.column() == 0) {
        painter->drawText(option.rect, Qt::AlignCenter, value);
    } else {
        const QRect inner = option.rect.adjusted(6, 0, -4, 0);
        painter->drawText(inner, Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(value, Qt::ElideMiddle, inner.width()));
    }
    painter->restore();
}

PlaylistGrid::PlaylistGrid(QWidget* parent) : QTableWidget(PlaylistSize + 1, 2, parent) {
    setItemDelegate(new PlaylistCellPainter(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setColumnWidth(0, kNumberWidth);
    setColumnWidth(1, kNameWidth);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kNumberWidth + kNameWidth, (PlaylistSize + 1) * kRowHeight);
    for (int row = 0; row <= PlaylistSize; ++row)
        for (int column = 0; column < 2; ++column)
            setItem(row, column, new QTableWidgetItem);
    item(0, 1)->setText(QStringLiteral("Filename"));
    for (int row = 1; row <= PlaylistSize; ++row)
        item(row, 0)->setText(QString::number(row));
}

void PlaylistGrid::SetName(int row, const QString& name) {
    if (row >= 1 && row <= PlaylistSize) item(row, 1)->setText(name);
}

QString PlaylistGrid::Name(int row) const {
    return item(row, 1)->text();
}

void PlaylistGrid::SelectRow(int row) {
    if (row < 1 || row > PlaylistSize || row == selectedRow_) return;
    selectedRow_ = row;
    viewport()->update();
}

void PlaylistGrid::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() != Qt::LeftButton || row < 1) return;
    SelectRow(row);
    emit RowClicked(row);
}

} // namespace dv
