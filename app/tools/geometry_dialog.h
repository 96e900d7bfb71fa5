// Tools ▸ Tube geometry…: the tubes of every section as a table, the sections
// as columns and the keys as rows, each value checked as the sizing checks
// it. Every refused value is marked in its cell and named under the table by
// its section and caption as the table shows them. OK gives the geometry only
// when every value is accepted; Reset to defaults fills in the start case's.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "sizing/geometry.h"

namespace orvanta {

class GeometryDialog : public QDialog {
    Q_OBJECT
public:
    GeometryDialog(const Geometry& geometry, const QString& decimalSeparator,
                   QWidget* parent = nullptr);

    // The geometry the cells give; after OK, accepted in every value.
    const Geometry& geometry() const { return geometry_; }
    QTableWidget& table() const { return *table_; }
    // Why the cells are refused, a line for each refused cell; empty while
    // they are accepted.
    QString refusal() const { return refusal_->text(); }
    // Whether the cell is marked as refused.
    bool cellRefused(int row, int column) const;
    // Whether the key is offered for the section: a dryout quality only where
    // water boils.
    static bool Offered(SectionKind section, const GeometryKey& key);

public slots:
    // Stays open with the refusals shown and the first refused cell current
    // while a value is refused.
    void accept() override;
    void resetToDefaults();

private:
    struct Refusal {
        int row, column;
        QString text;
    };
    void showGeometry(const Geometry& geometry);
    // Reads and checks every cell into geometry_, the refusals shown and their
    // cells marked; geometry_ changes only while none is refused.
    void checkCells();
    void markCells();

    std::string decimalSeparator_;
    Geometry geometry_;
    Geometry shown_;  // as last filled in: the values of the keys not offered
    std::vector<Refusal> refusals_;
    QTableWidget* table_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orvanta
