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

// What a sizing took: the case's own tube geometry or the defaults, and the
// bundle it models, in a sentence.
QString SizingBasisText(bool caseGeometry);

class SurfacesTable : public QWidget {
    Q_OBJECT
public:
    enum Column { Area, Length, UMean, WallMax, QMax, DryoutAt };
    static constexpr int kColumnCount = 6;

    explicit SurfacesTable(const DesignScale& scale, QWidget* parent = nullptr);

    // Numbers in the window's format, in the digits of View ▸ Digits.
    void showSizing(const CaseSizing& sizing, const std::string& decimalSeparator);
    void clearValues();
    // The warnings of the inputs the sizing is of: where the sizing stops on
    // the machine's arithmetic, they say why in its place.
    void setInputWarnings(const QStringList& warnings) { inputWarnings_ = warnings; }
    // Whether the next sizing shown takes the case's own geometry; said under
    // the table with it (SizingBasisText).
    void sizeNextWith(bool caseGeometry) { nextCaseGeometry_ = caseGeometry; }
    // The values shown again in this many digits; later values take them too.
    void setDigits(int digits);
    // Every text in grey, as of inputs since edited, until the next values.
    void setStale(bool stale);
    bool stale() const { return stale_; }

    // Every column wide enough for its numbers; narrower, the table scrolls
    // sideways, its rows still in view above the scroll bar.
    QSize sizeHint() const override;

    const QTableWidget& table() const { return *table_; }
    // The sizing's stop as shown in the table's place; empty while it sized.
    QString failureText() const;
    QString totalsText() const { return totals_->text(); }
    QString warningsText() const { return warnings_->text(); }
    QString basisText() const { return basis_->text(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString number(double value) const;
    // The stop as the table's place says it.
    QString failureOf(const CaseFailure& failure) const;
    void showCells();
    void showNotes();

    QTableWidget* table_ = nullptr;
    QLabel* failure_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* warnings_ = nullptr;
    QLabel* basis_ = nullptr;
    // What is shown, kept so that a change of the digits shows it again.
    std::optional<CaseSizing> sizing_;
    std::string decimalSeparator_ = ".";
    int digits_ = kFullDigits;
    bool stale_ = false;
    QStringList inputWarnings_;
    bool nextCaseGeometry_ = false;
    bool caseGeometry_ = false;  // of the sizing shown
    QColor textInk_;
};

}  // namespace orvanta
