// What the window's tables of results share: read-only number cells in the
// inks of the diagram, and columns that show every text whole, scrolled
// sideways where the table is narrower than they are.
#pragma once

#include <QFont>
#include <QTableWidget>

namespace orvanta {

// Right-aligned, its whole text as tooltip; grey while stale, else in the
// warning ink when warned of.
QTableWidgetItem* ResultCell(const QString& text, bool stale, bool warning);

// No editing, selection or focus; the columns share the width, the rows fit
// their texts, in this font. A column is never narrower than its widest text
// (FitColumnsToTexts): a narrower table scrolls sideways.
void MakeResultTable(QTableWidget& table, const QFont& font, const char* widestNumber);

// Every column at least as wide as the widest cell or header line: call it
// whenever the texts change.
void FitColumnsToTexts(QTableWidget& table);

// The size that shows every row, and every column wide enough for the widest
// number and for its texts.
QSize FullTableSize(const QTableWidget& table);

// Every row whole at the table's present width: FullTableSize's height, and
// the sideways scroll bar's while the columns are wider than the table.
int RowsInViewHeight(const QTableWidget& table);

}  // namespace orvanta
