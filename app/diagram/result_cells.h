// What the window's tables of results share: read-only number cells in the
// inks of the diagram, and a table that shows every cell without scrolling.
#pragma once

#include <QFont>
#include <QTableWidget>

namespace orvanta {

// Right-aligned, its whole text as tooltip; grey while stale, else in the
// warning ink when warned of.
QTableWidgetItem* ResultCell(const QString& text, bool stale, bool warning);

// No editing, selection, focus or scroll bars; the columns share the width,
// the rows fit their texts, in this font. A number wider than its column,
// the widest number's width in a table of FullTableSize or less, is elided.
void MakeResultTable(QTableWidget& table, const QFont& font, const char* widestNumber);

// The size that shows every row, and every column wide enough for the widest number.
QSize FullTableSize(const QTableWidget& table);

}  // namespace orvanta
