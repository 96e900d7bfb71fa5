/*
 * Shows a sizing as a table of per-section results, one row per section kind, with four wrapped
 * labels under it: a stop, the totals, the sizing's warnings and the geometry it used. The
 * CaseSizing is kept whole in sizing_, so setDigits and setStale can rebuild everything through
 * showCells. showCells fills the cells, then calls showNotes, which sets each label's text,
 * visibility and ink. sizeNextWith and setInputWarnings only store their values. Both must be
 * called before the showSizing they describe.
 */
#include "app/diagram/surfaces_table.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/diagram/diagram_colours.h"
#include "app/diagram/result_cells.h"
#include "diagram/diagram_bands.h"

namespace orvanta {
namespace {

constexpr int kFont = 15;    // design pixels, as the heads table
constexpr int kSpacing = 4;  // design pixels
// The width each column asks for; a longer number widens it.
constexpr const char* kWidestNumber = "88888.8888";
const QString kNone = QString::fromUtf8("—");
const char* const kColumns[SurfacesTable::kColumnCount] = {
    "area,\nm²",     "tube length,\nm", "U mean,\nW/(m²·K)",
    "wall max,\n°C", "q max,\nW/m²",    "dryout at,\nof load"};

// This is a linear search by kind; a kind the sizing lacks gives null, and its row shows dashes.
const SectionSizing* SizingOf(const Sizing& sizing, SectionKind kind) {
    for (const SectionSizing& s : sizing.sections)
        if (s.kind == kind) return &s;
    return nullptr;
}

QLabel* NoteLabel(const QFont& font, const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The text colour is set on a copy of the label's palette; since showNotes calls this every time,
// the ink always follows stale_.
void SetInk(QLabel& label, const QColor& ink) {
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, ink);
    label.setPalette(p);
}

}  // namespace

// The first half of the sentence depends on the flag; the bundle it models is named the same
// either way.
QString SizingBasisText(bool caseGeometry) {
    return (caseGeometry ? QStringLiteral("Sized with the case's own tube geometry")
                         : QStringLiteral("Sized with the default tube geometry: the case has "
                                          "none of its own")) +
           QStringLiteral(
               "; each section a counter-flow bundle of straight tubes, the coolant "
               "outside them in a triangular lattice.");
}

SurfacesTable::SurfacesTable(const DesignScale& scale, QWidget* parent) : QWidget(parent) {
    setObjectName("SurfacesTable");
    // The ink is read before anything greys it, so the labels can go back to it when the grey
    // ends.
    textInk_ = palette().color(QPalette::WindowText);
    const QFont font = scale.font(kFont);
    table_ = new QTableWidget(kSectionKindCount, kColumnCount, this);
    table_->setObjectName("SurfacesCells");
    MakeResultTable(*table_, font, kWidestNumber);
    table_->setWordWrap(false);  // an elided number keeps its row's height
    QStringList columns;
    for (const char* c : kColumns) columns << QString::fromUtf8(c);
    table_->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (int k = 0; k < kSectionKindCount; ++k)
        rows << QString::fromUtf8(ShortSectionName(static_cast<SectionKind>(k)));
    table_->setVerticalHeaderLabels(rows);
    failure_ = NoteLabel(font, "SurfacesFailure", this);
    totals_ = NoteLabel(font, "SurfacesTotals", this);
    warnings_ = NoteLabel(font, "SurfacesWarnings", this);
    basis_ = NoteLabel(font, "SurfacesBasis", this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(scale.px(kSpacing));
    for (QWidget* w : std::initializer_list<QWidget*>{table_, failure_, totals_, warnings_, basis_})
        column->addWidget(w);
    // The height is fixed to what the table's fixed height and the visible labels need.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    clearValues();
}

void SurfacesTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The table's width is this one's; the scroll bar comes and goes with it.
    table_->setFixedHeight(RowsInViewHeight(*table_));
}

QSize SurfacesTable::sizeHint() const {
    return QSize(FullTableSize(*table_).width(), QWidget::sizeHint().height());
}

QString SurfacesTable::failureText() const {
    // This is empty both while sized and with nothing shown.
    return sizing_ && sizing_->failure ? failure_->text() : QString();
}

void SurfacesTable::showSizing(const CaseSizing& sizing, const std::string& decimalSeparator) {
    sizing_ = sizing;
    stale_ = false;
    // The flag is taken now; a later sizeNextWith affects only the sizing after this one.
    caseGeometry_ = nextCaseGeometry_;
    decimalSeparator_ = decimalSeparator;
    showCells();
}

void SurfacesTable::clearValues() {
    sizing_.reset();
    stale_ = false;
    showCells();
}

void SurfacesTable::setStale(bool stale) {
    if (stale_ == stale) return;
    stale_ = stale;
    showCells();
}

void SurfacesTable::setDigits(int digits) {
    digits_ = digits;
    showCells();
}

QString SurfacesTable::number(double value) const {
    return QString::fromStdString(FormatDigits(value, digits_, decimalSeparator_));
}

void SurfacesTable::showCells() {
    // This is null with nothing shown and with a sizing that stopped; every row then shows dashes.
    const Sizing* sized = sizing_ && sizing_->sizing ? &*sizing_->sizing : nullptr;
    for (int row = 0; row < kSectionKindCount; ++row) {
        const SectionSizing* s = sized ? SizingOf(*sized, static_cast<SectionKind>(row)) : nullptr;
        std::array<std::optional<double>, kColumnCount> values{};
        if (s != nullptr) {
            // Area, length and mean U show for any section the sizing has; e.g. a section of area
            // 0 shows 0 there and dashes for wall, flux and dryout.
            values[Area] = s->area;
            values[Length] = s->length;
            values[UMean] = s->U_mean;
        }
        // A section without load has no wall or flux to speak of.
        if (s != nullptr && s->area > 0) {
            values[WallMax] = s->tWallMax;
            values[QMax] = s->qMax;
            values[DryoutAt] = s->dryoutAt;
        }
        for (int c = 0; c < kColumnCount; ++c)
            table_->setItem(row, c,
                            ResultCell(values[c] ? number(*values[c]) : kNone, stale_, false));
    }
    FitColumnsToTexts(*table_);
    // The height is computed after refitting, because a wider text can bring in the scroll bar at
    // the present width.
    table_->setFixedHeight(RowsInViewHeight(*table_));
    showNotes();
}

QString SurfacesTable::failureOf(const CaseFailure& failure) const {
    // "Floating point division by zero" tells a designer nothing: the
    // inputs it came from do.
    if (failure.code == StopCode::ArithmeticFault && !inputWarnings_.isEmpty())
        return QStringLiteral("No sizing of inputs that make no physical sense:\n") +
               inputWarnings_.join(u'\n');
    // Any other stop, and an arithmetic one with no input warnings, shows its own message.
    return QString::fromStdString(failure.message);
}

void SurfacesTable::showNotes() {
    const bool failed = sizing_ && sizing_->failure;
    // A stop takes the table's place; its own message stays in the tooltip, since the text may be
    // the input warnings instead.
    table_->setVisible(!failed);
    failure_->setVisible(failed);
    failure_->setText(failed ? failureOf(*sizing_->failure) : QString());
    failure_->setToolTip(failed ? QString::fromStdString(sizing_->failure->message) : QString());
    const Sizing* sized = sizing_ && sizing_->sizing ? &*sizing_->sizing : nullptr;
    totals_->setVisible(sized != nullptr);
    totals_->setText(sized ? QString::fromUtf8("Total area %1 m², tube mass %2 kg")
                                 .arg(number(sized->totalArea), number(sized->tubeMass))
                           : QString());
    QStringList warnings;
    if (sized)
        for (const std::string& w : sized->warnings) warnings << QString::fromStdString(w);
    warnings_->setVisible(!warnings.isEmpty());
    warnings_->setText(warnings.join(u'\n'));
    // Said of a sizing shown or stopped, as the report says it.
    basis_->setVisible(sizing_.has_value());
    basis_->setText(sizing_ ? SizingBasisText(caseGeometry_) : QString());
    // While stale every label greys; afterwards the failure and warnings return to the warning
    // ink, the basis and totals to the ink read at construction.
    SetInk(*basis_, stale_ ? kStaleInk : textInk_);
    SetInk(*failure_, stale_ ? kStaleInk : kWarningInk);
    SetInk(*warnings_, stale_ ? kStaleInk : kWarningInk);
    SetInk(*totals_, stale_ ? kStaleInk : textInk_);
}

}  // namespace orvanta
