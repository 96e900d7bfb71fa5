// The sections' temperature heads from the balance beside the smallest gap
// the diagram finds in each, and where along the section's load it lies.
#pragma once

#include <QTableWidget>
#include <array>
#include <optional>
#include <string>

#include "app/window/design_scale.h"
#include "common/number_text.h"
#include "diagram/diagram.h"

namespace orvanta {

// By SectionKind: dtEk, dtIs, dtPe, dtPp; none where the balance wrote none.
using SectionHeads = std::array<std::optional<double>, kSectionKindCount>;

class HeadsTable : public QTableWidget {
    Q_OBJECT
public:
    enum Column { Head, Gap, GapAt };

    explicit HeadsTable(const DesignScale& scale, QWidget* parent = nullptr);

    // Without a diagram the gaps show as not known; numbers in the window's
    // format, in the digits of View ▸ Digits.
    void showValues(const SectionHeads& heads, const Diagram* diagram,
                    const std::string& decimalSeparator);
    void clearValues();
    // The values shown again in this many digits; later values take them too.
    void setDigits(int digits);
    // Every cell in grey, as of inputs since edited, until the next values.
    void setStale(bool stale);
    bool stale() const { return stale_; }

    // Every column whole; narrower, the table scrolls sideways, its rows
    // still in view above the scroll bar.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCell(int row, int column, const QString& text, bool warning);
    void showCells();

    // What the cells show, kept so that a change of the digits shows it again.
    struct RowValues {
        std::optional<double> head, gap, gapAt;
    };
    std::array<RowValues, kSectionKindCount> values_{};
    std::string decimalSeparator_ = ".";
    int digits_ = kFullDigits;
    bool stale_ = false;
    int rowsHeight_ = 0;  // RowsInViewHeight as last asked for
};

}  // namespace orvanta
