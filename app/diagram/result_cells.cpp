/*
 * Holds what the result tables share: ResultCell builds each read-only item, and MakeResultTable
 * sets a table up once. FitColumnsToTexts, FullTableSize and RowsInViewHeight all work from the
 * horizontal header's two section sizes. The default size holds the widest expected number plus
 * padding and feeds the full width. The minimum size holds the widest actual text and decides
 * whether the columns overflow, so that a sideways scroll bar adds to the height.
 * FitColumnsToTexts has to run after the texts change for both sizes to hold.
 */
#include "app/diagram/result_cells.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "app/diagram/diagram_colours.h"

namespace orvanta {
namespace {

// Room beside a cell's text, in spaces: the cell's own margins and a little air.
constexpr int kCellPadding = 3;

// Each column is counted at the larger of the two sizes, so a text wider than the expected number
// widens the whole; e.g. 3 columns, default 80, minimum 95 give 285.
int ColumnsWidth(const QTableWidget& table) {
    const QHeaderView& h = *table.horizontalHeader();
    return table.columnCount() * std::max(h.defaultSectionSize(), h.minimumSectionSize());
}

}  // namespace

QTableWidgetItem* ResultCell(const QString& text, bool stale, bool warning) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(text);
    // Stale wins over warning: a crossed gap in a greyed table shows grey.
    if (stale)
        item->setForeground(kStaleInk);
    else if (warning)
        item->setForeground(kWarningInk);
    return item;
}

void MakeResultTable(QTableWidget& table, const QFont& font, const char* widestNumber) {
    table.setFont(font);
    for (QHeaderView* h : {table.horizontalHeader(), table.verticalHeader()}) h->setFont(font);
    // Stretched columns share the visible width, and the minimum section size keeps each at least
    // as wide as its widest text.
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::NoSelection);
    table.setFocusPolicy(Qt::NoFocus);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height is set to show every row, so only sideways scrolling is needed.
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    table.setTextElideMode(Qt::ElideNone);
    const QFontMetrics metrics(font);
    // The width the table asks for, kept for FullTableSize: a stretched
    // column never uses it.
    const int space = metrics.horizontalAdvance(u' ');
    // E.g. with a space 5 px wide and the widest number 56 px, the default section is 56 + 3·5 =
    // 71 px.
    table.horizontalHeader()->setDefaultSectionSize(
        metrics.horizontalAdvance(QString::fromUtf8(widestNumber)) + kCellPadding * space);
    FitColumnsToTexts(table);
}

void FitColumnsToTexts(QTableWidget& table) {
    const QFontMetrics metrics(table.font());
    const int space = metrics.horizontalAdvance(u' ');
    int widest = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (const QTableWidgetItem* head = table.horizontalHeaderItem(c))
            for (const QString& line : head->text().split(u'\n'))
                widest = std::max(widest, metrics.horizontalAdvance(line));
        for (int row = 0; row < table.rowCount(); ++row)
            if (const QTableWidgetItem* cell = table.item(row, c))
                widest = std::max(widest, metrics.horizontalAdvance(cell->text()));
    }
    // One minimum serves every column, taken from the widest text of any column, so stretched
    // columns stay equal.
    table.horizontalHeader()->setMinimumSectionSize(widest + kCellPadding * space);
}

QSize FullTableSize(const QTableWidget& table) {
    const int width =
        table.verticalHeader()->sizeHint().width() + ColumnsWidth(table) + 2 * table.frameWidth();
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row)
        height += table.verticalHeader()->sectionSizeHint(row);
    return QSize(width, height);
}

int RowsInViewHeight(const QTableWidget& table) {
    const QHeaderView& h = *table.horizontalHeader();
    const int columns = table.columnCount() * h.minimumSectionSize();
    const int room =
        table.width() - table.verticalHeader()->sizeHint().width() - 2 * table.frameWidth();
    // The scroll bar's height counts only while the columns at their minimum don't fit beside the
    // vertical header and the frame.
    const int bar = columns > room ? table.horizontalScrollBar()->sizeHint().height() : 0;
    return FullTableSize(table).height() + bar;
}

}  // namespace orvanta
