// The small pieces of HTML the report's pages are written in.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace orvanta {

QString Escaped(const std::string& text);

// A bordered table of the rows.
QString Table(const QString& rows);

// One row of cells, each already HTML.
QString Row(const QStringList& cells);

// The items as a list, "None." for none.
QString ItemList(const std::vector<std::string>& items);

// "<h2>TEXT</h2>"
QString Heading2(const QString& text);

}  // namespace orvanta
