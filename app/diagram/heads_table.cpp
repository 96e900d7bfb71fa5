/*
 * Fills a read-only table, one row per section kind, with each section's head from the balance
 * beside the smallest gap the diagram finds there and where along the load it lies. The values are
 * kept in values_ so that setDigits and setStale can redraw them without the outcome. showValues
 * and clearValues replace the values and end the grey. Every change ends in showCells, which
 * rewrites all cells, refits the columns and asks the layout for a new size. resizeEvent asks
 * again only when the height the rows need changes with the scroll bar.
 */
#include "app/diagram/heads_table.h"

#include <QHeaderView>
#include <QResizeEvent>

#include "app/diagram/result_cells.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

constexpr int kFont = 15;  // design pixels
// The row captions: the section and the head the balance names for it.
const char* const kRows[kSectionKindCount] = {"E  dtEk", "Ev  dtIs", "PS  dtPe", "SS  dtPp"};
const QString kNone = QString::fromUtf8("—");
// As wide as a head in the digits the window starts with; a longer one
// widens its column.
constexpr const char* kWidestNumber = "-888.888";

}  // namespace

HeadsTable::HeadsTable(const DesignScale& scale, QWidget* parent)
    : QTableWidget(kSectionKindCount, 3, parent) {
    setObjectName("DiagramHeads");
    MakeResultTable(*this, scale.font(kFont), kWidestNumber);
    setHorizontalHeaderLabels({QString::fromUtf8("head, °C"), QString::fromUtf8("min gap, °C"),
                               QString::fromUtf8("at, of load")});
    QStringList rows;
    for (const char* r : kRows) rows << QString::fromUtf8(r);
    setVerticalHeaderLabels(rows);
    clearValues();
}

void HeadsTable::setCell(int row, int column, const QString& text, bool warning) {
    setItem(row, column, ResultCell(text, stale_, warning));
}

void HeadsTable::showValues(const SectionHeads& heads, const Diagram* diagram,
                            const std::string& decimalSeparator) {
    // The reset comes first: a section the diagram leaves out, or one without dtMin, keeps its gap
    // and place empty and shows the dash.
    values_ = {};
    stale_ = false;
    decimalSeparator_ = decimalSeparator;
    // Rows follow SectionKind order, as kRows and heads do, so a row's index and its section kind
    // are the same number.
    for (std::size_t row = 0; row < values_.size(); ++row) values_[row].head = heads[row];
    if (diagram != nullptr) {
        for (const DiagramSection& s : diagram->sections) {
            // A section with no minimum gap leaves its row unknown; if two sections share a kind,
            // the later one's gap and place win.
            if (!s.dtMin) continue;
            RowValues& v = values_[static_cast<std::size_t>(s.kind)];
            v.gap = s.dtMin;
            v.gapAt = s.dtMinAt;
        }
    }
    showCells();
}

void HeadsTable::clearValues() {
    values_ = {};
    stale_ = false;
    showCells();
}

void HeadsTable::setStale(bool stale) {
    // When unchanged, nothing is redrawn; otherwise every cell is rebuilt in the new ink.
    if (stale_ == stale) return;
    stale_ = stale;
    showCells();
}

void HeadsTable::setDigits(int digits) {
    digits_ = digits;
    showCells();
}

void HeadsTable::showCells() {
    const auto cell = [&](int row, Column column, const std::optional<double>& value,
                          bool warning) {
        setCell(row, column,
                value ? QString::fromStdString(FormatDigits(*value, digits_, decimalSeparator_))
                      : kNone,
                value && warning);
    };
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const RowValues& v = values_[i];
        const int row = static_cast<int>(i);
        // A gap at or below zero, e.g. -0.3, counts as crossed: the gap and its place take the
        // warning ink, the head never does, and grey still wins while stale.
        const bool crossed = v.gap && *v.gap <= 0;
        cell(row, Head, v.head, false);
        cell(row, Gap, v.gap, crossed);
        cell(row, GapAt, v.gapAt, crossed);
    }
    // Refitting after each rewrite lets a longer number, as with more digits, widen its column;
    // updateGeometry then hands the new size hints to the layout.
    FitColumnsToTexts(*this);
    updateGeometry();
}

QSize HeadsTable::sizeHint() const {
    return QSize(FullTableSize(*this).width(), RowsInViewHeight(*this));
}

QSize HeadsTable::minimumSizeHint() const {
    return QSize(QTableWidget::minimumSizeHint().width(), RowsInViewHeight(*this));
}

void HeadsTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // The scroll bar comes and goes with the width: the height follows.
    const int rows = RowsInViewHeight(*this);
    // Only a change in that height asks the layout again, so a resize that leaves it alone costs
    // nothing more.
    if (rows == rowsHeight_) return;
    rowsHeight_ = rows;
    updateGeometry();
}

}  // namespace orvanta
