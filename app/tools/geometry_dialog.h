// Tools ▸ Tube geometry…: the tubes of every section as a table, the sections
// as columns and the keys as rows, each value checked as the sizing checks
// it. OK gives the geometry only when every value is accepted; Reset to
// defaults fills in the start case's.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <string>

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
    // Why the cells are refused, empty while they are accepted.
    QString refusal() const { return refusal_->text(); }

public slots:
    // Stays open with the refusal shown and its cell current while a value is refused.
    void accept() override;
    void resetToDefaults();

private:
    void showGeometry(const Geometry& geometry);
    // Reads and checks every cell into geometry_; the refusal shown, empty when none.
    void checkCells();

    std::string decimalSeparator_;
    Geometry geometry_;
    QTableWidget* table_ = nullptr;
    QLabel* refusal_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace orvanta
