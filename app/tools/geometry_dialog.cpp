/*
 * Shows every section's tube geometry as a table and checks it the way the sizing does: one column
 * per SectionKind, one row per entry of kGeometryKeys, each cell reached through the key's pointer
 * to member. showGeometry fills the cells and records them in shown_, then calls checkCells.
 * checkCells parses every offered cell, runs CheckSectionGeometry for each section, lists the
 * refusals under the table and marks their cells. geometry_ takes the values read only when
 * nothing is refused. An edited cell triggers checkCells through cellChanged, accept checks again
 * before closing, and Reset refills the cells from DefaultGeometry.
 */
#include "app/tools/geometry_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>
#include <charconv>
#include <set>

#include "app/diagram/result_cells.h"
#include "balance/section.h"
#include "common/errors.h"
#include "common/input_number.h"
#include "common/user_text.h"
#include "sizing/sizing_error.h"

namespace orvanta {
namespace {

const QColor kRefusedCell(255, 226, 226);  // as a field that does not read
// Text shown in a cell whose key is not offered for its section.
const QString kNotOffered = QString::fromUtf8("—");

// Appends ", unit" only when the key has a non-empty unit; a caption "d" with unit "m" gives "d,
// m", and with an empty unit just "d".
QString RowCaption(const GeometryKey& k) {
    return QString::fromUtf8(k.caption) +
           (*k.unit != '\0' ? QStringLiteral(", ") + QString::fromUtf8(k.unit) : QString());
}

// A column's index is the SectionKind value itself, so the columns must be created from 0 upward
// in the enum's order.
SectionKind SectionOfColumn(int column) {
    return static_cast<SectionKind>(column);
}

// The row is the key's offset within kGeometryKeys, so key must refer to an element of that array
// itself and not to a copy.
int RowOfKey(const GeometryKey& key) {
    return static_cast<int>(&key - kGeometryKeys.data());
}

// The shortest decimal that reads back to the value, never with an exponent:
// a designer types 0.00001, and reads it so.
QString CellText(double value, const std::string& decimalSeparator) {
    // With fixed format and no precision, to_chars gives the shortest text that reads back to the
    // value. The longest such text, the smallest subnormal's, is under 330 characters, so 400 is
    // enough.
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    QString cell = QString::fromLatin1(text, static_cast<qsizetype>(end.ptr - text));
    // The separator is applied after formatting, so 0.00001 with "," reads "0,00001".
    return cell.replace(u'.', QString::fromStdString(decimalSeparator));
}

// The key a geometry refusal of this section names, and its reason.
struct RefusedKey {
    const GeometryKey* key;
    std::string reason;
};

// The key is the message's text before its first space or colon, and the reason is the text after
// the first ": ". A message with no ": " is kept whole as the reason; a key not found gives a null
// key.
RefusedKey RefusedKeyOf(const SizingError& e) {
    const std::string message = e.what();
    const std::size_t colon = message.find(": ");
    const auto ref = FindGeometryKey(message.substr(0, message.find_first_of(" :")));
    return {ref ? ref->key : nullptr,
            colon == std::string::npos ? message : message.substr(colon + 2)};
}

}  // namespace

// Refuses only dryout_quality, and only for the economizer and the superheater; every other pair
// is offered.
bool GeometryDialog::Offered(SectionKind section, const GeometryKey& key) {
    // The economizer's water and the superheater's steam stay single-phase;
    // the reheater's boils where its inlet steam is wet.
    return key.member != &SectionGeometry::dryout_quality ||
           (section != SectionKind::Economizer && section != SectionKind::Superheater);
}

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
    // Each row header's tooltip gives the key's own name, while the header text gives its caption.
    for (int row = 0; row < kGeometryKeyCount; ++row)
        table_->verticalHeaderItem(row)->setToolTip(QString::fromUtf8(kGeometryKeys[row].key));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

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
    // Filled before cellChanged is connected, and with the table's signals blocked, so checkCells
    // runs once for the whole fill.
    showGeometry(geometry);
    connect(table_, &QTableWidget::cellChanged, this, [this] { checkCells(); });

    // Opened with every cell in view, the columns as wide as their texts.
    FitColumnsToTexts(*table_);
    // The default section size is lowered to the minimum so that the columns' size comes from
    // FitColumnsToTexts. The table's minimum is then its full size, so that adjustSize grows the
    // dialog to show every cell.
    table_->horizontalHeader()->setDefaultSectionSize(
        table_->horizontalHeader()->minimumSectionSize());
    table_->setMinimumSize(FullTableSize(*table_));
    adjustSize();
    // Cleared again so the user can shrink the dialog below that size.
    table_->setMinimumSize(QSize());
    if (parent != nullptr && parent->screen() != nullptr)
        resize(size().boundedTo(parent->screen()->availableGeometry().size()));
}

// New items are made on each call, and the signals are blocked so that each setItem does not emit
// cellChanged and run a check. shown_ keeps the values of keys that are not offered, because
// checkCells starts reading from it.
void GeometryDialog::showGeometry(const Geometry& geometry) {
    shown_ = geometry;
    const QSignalBlocker quiet(table_);
    for (int s = 0; s < kSectionKindCount; ++s)
        for (int row = 0; row < kGeometryKeyCount; ++row) {
            const SectionKind section = SectionOfColumn(s);
            const GeometryKey& k = kGeometryKeys[row];
            const bool offered = Offered(section, k);
            auto* item = new QTableWidgetItem(
                offered ? CellText(geometry[section].*k.member, decimalSeparator_) : kNotOffered);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(offered ? QString::fromStdString(GeometryKeyPath(section, k))
                                     : QStringLiteral("No water dries out in the ") +
                                           QString::fromUtf8(SectionName(section)));
            if (!offered) item->setFlags(Qt::NoItemFlags);  // greyed, not edited
            table_->setItem(row, s, item);
        }
    checkCells();
}

// read gathers the values as typed, while checked holds what is validated, with defaults standing
// in for refused values. A cell can therefore be refused for its text and never again for its
// range.
void GeometryDialog::checkCells() {
    refusals_.clear();
    Geometry read = shown_;
    const Geometry defaults = DefaultGeometry();
    for (int s = 0; s < kSectionKindCount; ++s) {
        const SectionKind section = SectionOfColumn(s);
        const QString sectionName = QString::fromUtf8(SectionName(section));
        // A refused value stands in as its default, so that the others are
        // checked too; the check then ends once every key was refused once.
        SectionGeometry checked = read[section];
        for (int row = 0; row < kGeometryKeyCount; ++row) {
            const GeometryKey& k = kGeometryKeys[row];
            if (!Offered(section, k)) continue;
            const QString text = table_->item(row, s)->text();
            try {
                // On a parse failure, the refusal line reads like: Economizer, d: "abc" is not a
                // number.
                read[section].*k.member = ParseInputNumber(text.toStdString(), decimalSeparator_);
                checked.*k.member = read[section].*k.member;
            } catch (const InputConversionError&) {
                refusals_.push_back({row, s,
                                     sectionName + QStringLiteral(", ") + RowCaption(k) +
                                         QStringLiteral(": \"") +
                                         QString::fromStdString(UserText(text.toStdString())) +
                                         QStringLiteral("\" is not a number")});
                checked.*k.member = defaults[section].*k.member;
            }
        }
        // Checking is repeated with each refused key replaced by its default. It stops when the
        // section passes, when the message names no known key, or when a key is refused a second
        // time. The bound of kGeometryKeyCount + 1 rounds also ends it.
        std::set<const GeometryKey*> refused;
        for (int round = 0; round <= kGeometryKeyCount; ++round) {
            try {
                CheckSectionGeometry(section, checked);
                break;
            } catch (const SizingError& e) {
                const RefusedKey r = RefusedKeyOf(e);
                if (r.key == nullptr || !refused.insert(r.key).second) break;
                const int row = RowOfKey(*r.key);
                // The line quotes the cell's text as typed, not the parsed number.
                refusals_.push_back({row, s,
                                     sectionName + QStringLiteral(", ") + RowCaption(*r.key) +
                                         QStringLiteral(" = ") + table_->item(row, s)->text() +
                                         QStringLiteral(": ") + QString::fromStdString(r.reason)});
                checked.*r.key->member = defaults[section].*r.key->member;
            }
        }
    }
    QStringList lines;
    for (const Refusal& r : refusals_) lines << r.text;
    refusal_->setText(lines.join(u'\n'));
    refusal_->setVisible(!lines.isEmpty());
    markCells();
    // Until every cell is accepted, geometry_ keeps the last fully accepted geometry.
    if (refusals_.empty()) geometry_ = read;
}

void GeometryDialog::markCells() {
    // Changing a background changes item data and would emit cellChanged, which would call
    // checkCells again from inside itself; the blocker prevents that.
    const QSignalBlocker quiet(table_);
    for (int row = 0; row < table_->rowCount(); ++row)
        for (int c = 0; c < table_->columnCount(); ++c)
            table_->item(row, c)->setBackground(cellRefused(row, c) ? QBrush(kRefusedCell)
                                                                    : QBrush());
}

// Linear search over refusals_, which holds at most a few entries per cell.
bool GeometryDialog::cellRefused(int row, int column) const {
    for (const Refusal& r : refusals_)
        if (r.row == row && r.column == column) return true;
    return false;
}

// Checks once more, so that OK acts on the cells as they are right now. While anything is refused
// it moves to the first refusal listed instead of closing.
void GeometryDialog::accept() {
    checkCells();
    if (refusals_.empty()) {
        QDialog::accept();
        return;
    }
    table_->setCurrentCell(refusals_.front().row, refusals_.front().column);
    table_->setFocus(Qt::OtherFocusReason);
}

// Non-offered keys are refilled too, since shown_ takes the defaults.
void GeometryDialog::resetToDefaults() {
    showGeometry(DefaultGeometry());
}

}  // namespace orvanta
