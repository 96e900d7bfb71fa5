#include "app/report/report_html.h"

namespace orvanta {

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Table(const QString& rows) {
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + rows +
           QStringLiteral("</table>");
}

QString Row(const QStringList& cells) {
    QString row = QStringLiteral("<tr>");
    for (const QString& c : cells) row += QStringLiteral("<td>") + c + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

QString ItemList(const std::vector<std::string>& items) {
    if (items.empty()) return QStringLiteral("<p>None.</p>");
    QString list = QStringLiteral("<ul>");
    for (const std::string& item : items)
        list += QStringLiteral("<li>") + Escaped(item) + QStringLiteral("</li>");
    return list + QStringLiteral("</ul>");
}

QString Heading2(const QString& text) {
    return QStringLiteral("<h2>") + text + QStringLiteral("</h2>");
}

}  // namespace orvanta
