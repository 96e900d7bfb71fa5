/*
 * Draws a study's rows as a chart and as a table. ShowStudyChart clears the chart, puts the varied
 * input on one bottom axis and groups the followed results by unit, with one value axis per unit.
 * Each result is drawn as one or more line pieces from SeriesSegments, all in its colour and under
 * a single legend entry. ShowStudyTable fills one row per step with the input value, each followed
 * result and the step's error text, formatted by ShownNumber. Both rebuild from the rows as they
 * stand, so they can be called again after a result box changes or a study ends.
 */
#include "app/tools/study_chart.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <limits>
#include <map>

#include "app/tools/study_fields.h"
#include "app/tools/study_series.h"

namespace orvanta {
namespace {

// Result i of the followed list takes entry i modulo the four here, so up to four results each get
// a colour of their own.
constexpr QRgb kLineColours[] = {0x1f77b4, 0xd62728, 0x2ca02c, 0x9467bd};

// Starts inverted so that a span that took no value keeps lo above hi, which SetAxisRange reads as
// empty.
struct Span {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void take(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// A range the axis can draw: a flat or empty span gets room around it.
void SetAxisRange(QValueAxis& axis, Span span) {
    // An empty span, its lo still above its hi, falls back to 0 to 1.
    if (!(span.lo <= span.hi)) span = {0, 1};
    if (span.lo == span.hi) {
        // A flat span is widened by 5% of its value, at least 1 either side: 200 gives 190 to 210,
        // and 0 gives -1 to 1.
        const double pad = std::max(1.0, std::abs(span.lo) * 0.05);
        span = {span.lo - pad, span.hi + pad};
    }
    axis.setRange(span.lo, span.hi);
    axis.applyNiceNumbers();
    axis.setLabelFormat("%g");
}

// "Tпв, °C", or the name alone for a plain number.
QString WithUnitText(const QString& name, const char* unit) {
    // unit must not be null; an empty unit marks a plain number.
    return *unit != '\0' ? name + ", " + QString::fromUtf8(unit) : name;
}

struct UnitAxis {
    QValueAxis* axis;
    QStringList names;
    Span span;
};

}  // namespace

QString FieldTitle(const std::string& name, const char* unit) {
    return WithUnitText(QString::fromStdString(name), unit);
}

void ShowStudyChart(QChart& chart, const StudyInput& vary, const std::vector<StudyRow>& rows,
                    const std::vector<StudyTarget>& followed) {
    // The series go first, so none is still attached when the old axes are removed and deleted
    // below; each call rebuilds the chart from nothing.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    auto* x = new QValueAxis;
    x->setTitleText(WithUnitText(AxisName(vary), vary.unit()));
    chart.addAxis(x, Qt::AlignBottom);
    Span xSpan;
    for (const StudyRow& row : rows) xSpan.take(row.value);
    SetAxisRange(*x, xSpan);

    // Keyed by unit, so results with the same unit share one axis; each new axis goes left or
    // right by how many exist already: first left, second right, third left.
    std::map<std::string, UnitAxis> axes;
    for (std::size_t i = 0; i < followed.size(); ++i) {
        const StudyTarget& field = followed[i];
        auto found = axes.find(field.unit());
        if (found == axes.end()) {
            auto* y = new QValueAxis;
            chart.addAxis(y, axes.size() % 2 == 0 ? Qt::AlignLeft : Qt::AlignRight);
            found = axes.emplace(field.unit(), UnitAxis{y, {}, {}}).first;
        }
        UnitAxis& unitAxis = found->second;
        unitAxis.names << AxisName(field);

        QPen pen(QColor::fromRgb(kLineColours[i % std::size(kLineColours)]));
        pen.setWidthF(2);
        bool first = true;
        // A failed step breaks the line, and each piece becomes a series of its own.
        for (const QList<QPointF>& segment : SeriesSegments(rows, field)) {
            auto* series = new QLineSeries;
            series->setName(FieldTitle(field.name(), field.unit()));
            series->setPen(pen);
            series->setColor(pen.color());
            // A lone point between failures draws no line.
            series->setPointsVisible(segment.size() == 1);
            series->replace(segment);
            // The axis span takes every plotted y of every result on it, so the range fits them
            // all.
            for (const QPointF& p : segment) unitAxis.span.take(p.y());
            chart.addSeries(series);
            series->attachAxis(x);
            series->attachAxis(unitAxis.axis);
            // One legend entry a result, however many pieces its line has.
            if (!first)
                for (QLegendMarker* marker : chart.legend()->markers(series))
                    marker->setVisible(false);
            first = false;
        }
    }
    // Titles wait until every result is placed: two results in °C share one title such as "A, B,
    // °C".
    for (auto& [unit, unitAxis] : axes) {
        unitAxis.axis->setTitleText(WithUnitText(unitAxis.names.join(", "), unit.c_str()));
        SetAxisRange(*unitAxis.axis, unitAxis.span);
    }
}

void ShowStudyTable(QTableWidget& table, const StudyInput& vary, const std::vector<StudyRow>& rows,
                    const std::vector<StudyTarget>& followed, int digits) {
    QStringList headers{FieldTitle(vary.name(), vary.unit())};
    for (const StudyTarget& field : followed) headers << FieldTitle(field.name(), field.unit());
    headers << "error";
    // Painting is off while the table is refilled cell by cell and comes back on at the end.
    table.setUpdatesEnabled(false);
    table.clear();
    table.setColumnCount(static_cast<int>(headers.size()));
    table.setHorizontalHeaderLabels(headers);
    // One column for the input, one per followed result and one for the error, so two results give
    // four columns.
    table.setRowCount(static_cast<int>(rows.size()));
    const auto cell = [](const QString& text, Qt::Alignment align) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(align | Qt::AlignVCenter);
        // Cells can be selected but not edited.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        return item;
    };
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const StudyRow& row = rows[static_cast<std::size_t>(r)];
        table.setItem(r, 0, cell(ShownNumber(row.value, digits), Qt::AlignRight));
        int c = 1;
        for (const StudyTarget& field : followed) {
            // A result the step lacks shows as an empty cell.
            const std::optional<double> value = StudyRowValue(row, field);
            table.setItem(r, c++,
                          cell(value ? ShownNumber(*value, digits) : QString(), Qt::AlignRight));
        }
        // The routines' messages run over lines and pad them; a cell shows them on one.
        const std::optional<std::string> stop = StudyRowError(row);
        const QString error = stop ? QString::fromStdString(*stop).simplified() : QString();
        table.setItem(r, c, cell(error, Qt::AlignLeft));
    }
    table.resizeColumnsToContents();
    table.setUpdatesEnabled(true);
}

}  // namespace orvanta
