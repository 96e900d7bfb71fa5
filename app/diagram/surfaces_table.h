// The surface every section needs, sized from the window's last calculation:
// per section its area, tube length, mean U, hottest wall, largest heat flux
// and where the water dries out; under it the total area, the tube mass and
// the sizing's warnings. A sizing that stopped shows its message in the
// table's place.
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "app/window/design_scale.h"
#include "case/case_sizing.h"
#include "common/number_text.h"

namespace orvanta {

class SurfacesTable : public QWidget {
    Q_OBJECT
public:
    enum Column { Area, Length, UMean, WallMax, QMax, DryoutAt };
    static constexpr int kColumnCount = 6;

    explicit SurfacesTable(const DesignScale& scale, QWidget* parent = nullptr);

    // Numbers in the window's format, in the digits of View ▸ Digits.
    void showSizing(const CaseSizing& sizing, const std::string& decimalSeparator);
    void clearValues();
    // The values shown again in this many digits; later values take them too.
    void setDigits(int digits);
    // Every text in grey, as of inputs since edited, until the next values.
    void setStale(bool stale);
    bool stale() const { return stale_; }

    // Every column wide enough for its numbers; narrower, they are elided.
    QSize sizeHint() const override;

    const QTableWidget& table() const { return *table_; }
    // The sizing's stop as shown in the table's place; empty while it sized.
    QString failureText() const;
    QString totalsText() const { return totals_->text(); }
    QString warningsText() const { return warnings_->text(); }

private:
    QString number(double value) const;
    void showCells();
    void showNotes();

    QTableWidget* table_ = nullptr;
    QLabel* failure_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* warnings_ = nullptr;
    // What is shown, kept so that a change of the digits shows it again.
    std::optional<CaseSizing> sizing_;
    std::string decimalSeparator_ = ".";
    int digits_ = kFullDigits;
    bool stale_ = false;
    QColor textInk_;
};

}  // namespace orvanta
