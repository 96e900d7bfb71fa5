#include "app/report/results_export.h"

#include "case/case_file.h"
#include "case/case_rows.h"
#include "common/csv.h"
#include "common/number_text.h"

namespace orvanta {

QString ResultsTable(const SgCase& sg, const ResultsMask& written,
                     const QString& decimalSeparator) {
    const std::string mark = decimalSeparator.toStdString();
    QString text;
    for (const CaseRow& row : CaseRows(sg, &written))
        text += QString::fromStdString(
            row.caption + '\t' + RowValue(row, [&](double x) { return ShortestText(x, mark); }) +
            '\t' + row.unit + '\n');
    return text;
}

QString ResultsCsv(const SgCase& sg, const ResultsMask& written) {
    std::string text = CsvRow({"name", "caption", "value", "unit"});
    for (const CaseRow& row : CaseRows(sg, &written))
        text += CsvRow({row.name, row.caption,
                        RowValue(row, [](double x) { return ShortestText(x, "."); }), row.unit});
    return QString::fromStdString(text);
}

QString ResultsJsonText(const SgCase& sg, const ResultsMask& written) {
    return QString::fromStdString(CaseJson(sg, &written).dump(2)) + u'\n';
}

}  // namespace orvanta
