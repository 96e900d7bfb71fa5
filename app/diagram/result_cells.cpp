#include "app/diagram/result_cells.h"

#include <QHeaderView>

#include "app/diagram/diagram_colours.h"

namespace orvanta {
namespace {

constexpr int kNarrowColumnChars = 6;  // the least a column shrinks to, in spaces

}  // namespace

QTableWidgetItem* ResultCell(const QString& text, bool stale, bool warning) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(text);
    if (stale)
        item->setForeground(kStaleInk);
    else if (warning)
        item->setForeground(kWarningInk);
    return item;
}

void MakeResultTable(QTableWidget& table, const QFont& font, const char* widestNumber) {
    table.setFont(font);
    for (QHeaderView* h : {table.horizontalHeader(), table.verticalHeader()}) h->setFont(font);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::NoSelection);
    table.setFocusPolicy(Qt::NoFocus);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    table.setTextElideMode(Qt::ElideRight);
    const QFontMetrics metrics = table.fontMetrics();
    // The whole width as the default, kept for FullTableSize: a stretched
    // column never uses it. Narrower columns elide.
    const int space = metrics.horizontalAdvance(u' ');
    table.horizontalHeader()->setDefaultSectionSize(
        metrics.horizontalAdvance(QString::fromUtf8(widestNumber)) + 3 * space);
    table.horizontalHeader()->setMinimumSectionSize(kNarrowColumnChars * space);
}

QSize FullTableSize(const QTableWidget& table) {
    const int columns = table.columnCount() * table.horizontalHeader()->defaultSectionSize();
    const int width = table.verticalHeader()->sizeHint().width() + columns + 2 * table.frameWidth();
    int height = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row)
        height += table.verticalHeader()->sectionSizeHint(row);
    return QSize(width, height);
}

}  // namespace orvanta
