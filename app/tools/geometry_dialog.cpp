#include "app/tools/geometry_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "balance/section.h"
#include "common/errors.h"
#include "common/input_number.h"
#include "common/number_text.h"
#include "common/user_text.h"
#include "sizing/sizing_error.h"

namespace orvanta {
namespace {

QString RowCaption(const GeometryKey& k) {
    return QString::fromUtf8(k.caption) +
           (*k.unit != '\0' ? QStringLiteral(", ") + QString::fromUtf8(k.unit) : QString());
}

SectionKind SectionOfColumn(int column) {
    return static_cast<SectionKind>(column);
}

// The cell (row, column) a refusal names by the path it opens with,
// "geometry.SECTION.KEY = …" or "geometry.SECTION.KEY: …".
std::optional<std::pair<int, int>> CellOf(const std::string& message) {
    const auto ref = FindGeometryKey(message.substr(0, message.find_first_of(" :")));
    if (!ref) return std::nullopt;
    return std::pair{static_cast<int>(ref->key - kGeometryKeys.data()),
                     static_cast<int>(ref->section)};
}

}  // namespace

GeometryDialog::GeometryDialog(const Geometry& geometry, const QString& decimalSeparator,
                               QWidget* parent)
    : QDialog(parent), decimalSeparator_(decimalSeparator.toStdString()), geometry_(geometry) {
    setObjectName("GeometryDialog");
    setWindowTitle(QString::fromUtf8("Tube geometry"));
    table_ = new QTableWidget(kGeometryKeyCount, kSectionKindCount, this);
    table_->setObjectName("GeometryTable");
    QStringList sections, keys;
    for (int s = 0; s < kSectionKindCount; ++s)
        sections << QString::fromUtf8(SectionName(SectionOfColumn(s)));
    for (const GeometryKey& k : kGeometryKeys) keys << RowCaption(k);
    table_->setHorizontalHeaderLabels(sections);
    table_->setVerticalHeaderLabels(keys);
    for (int row = 0; row < kGeometryKeyCount; ++row)
        table_->verticalHeaderItem(row)->setToolTip(QString::fromUtf8(kGeometryKeys[row].key));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    refusal_ = new QLabel(this);
    refusal_->setObjectName("GeometryRefusal");
    refusal_->setWordWrap(true);
    refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    QPushButton* reset = buttons->button(QDialogButtonBox::Reset);
    reset->setText(QStringLiteral("Reset to defaults"));
    reset->setObjectName("GeometryReset");
    connect(buttons, &QDialogButtonBox::accepted, this, &GeometryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GeometryDialog::reject);
    connect(reset, &QPushButton::clicked, this, &GeometryDialog::resetToDefaults);

    auto* column = new QVBoxLayout(this);
    column->addWidget(table_, 1);
    column->addWidget(refusal_);
    column->addWidget(buttons);
    showGeometry(geometry);
    connect(table_, &QTableWidget::cellChanged, this, [this] { checkCells(); });
}

void GeometryDialog::showGeometry(const Geometry& geometry) {
    const QSignalBlocker quiet(table_);
    for (int s = 0; s < kSectionKindCount; ++s)
        for (int row = 0; row < kGeometryKeyCount; ++row) {
            const GeometryKey& k = kGeometryKeys[row];
            auto* item = new QTableWidgetItem(QString::fromStdString(
                InputText(geometry[SectionOfColumn(s)].*k.member, decimalSeparator_)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(QString::fromStdString(GeometryKeyPath(SectionOfColumn(s), k)));
            table_->setItem(row, s, item);
        }
    checkCells();
}

void GeometryDialog::checkCells() {
    std::string refusal;
    Geometry read;
    for (int s = 0; s < kSectionKindCount && refusal.empty(); ++s) {
        const SectionKind section = SectionOfColumn(s);
        for (int row = 0; row < kGeometryKeyCount && refusal.empty(); ++row) {
            const GeometryKey& k = kGeometryKeys[row];
            const std::string text = table_->item(row, s)->text().toStdString();
            try {
                read[section].*k.member = ParseInputNumber(text, decimalSeparator_);
            } catch (const InputConversionError&) {
                refusal =
                    GeometryKeyPath(section, k) + ": \"" + UserText(text) + "\" is not a number";
            }
        }
        if (!refusal.empty()) break;
        try {
            CheckSectionGeometry(section, read[section]);
        } catch (const SizingError& e) {
            refusal = e.what();
        }
    }
    refusal_->setText(QString::fromStdString(refusal));
    refusal_->setVisible(!refusal.empty());
    if (refusal.empty()) geometry_ = read;
}

void GeometryDialog::accept() {
    checkCells();
    if (refusal_->text().isEmpty()) {
        QDialog::accept();
        return;
    }
    if (const auto cell = CellOf(refusal_->text().toStdString())) {
        table_->setCurrentCell(cell->first, cell->second);
        table_->setFocus(Qt::OtherFocusReason);
    }
}

void GeometryDialog::resetToDefaults() {
    showGeometry(DefaultGeometry());
}

}  // namespace orvanta
