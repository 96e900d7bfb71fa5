// Turns a Qt Linguist file into a C++ table of {context, source,
// translation}, so that the parts of the program without Qt (the calculator)
// show the same English as the window from the one file that holds it.
// Usage: ts_table FILE.ts OUT.inc
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The text between <tag> and </tag> from `from` on, or none; `from` moves past it.
bool Element(const std::string& xml, const std::string& tag, std::size_t& from, std::size_t end,
             std::string& text) {
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    const std::size_t a = xml.find(open, from);
    if (a == std::string::npos || a >= end) return false;
    const std::size_t b = xml.find(close, a);
    if (b == std::string::npos || b > end) return false;
    text = xml.substr(a + open.size(), b - a - open.size());
    from = b + close.size();
    return true;
}

std::string Unescaped(const std::string& text) {
    static const std::pair<const char*, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool matched = false;
        for (const auto& [entity, ch] : kEntities) {
            const std::string e = entity;
            if (text.compare(i, e.size(), e) == 0) {
                out += ch;
                i += e.size();
                matched = true;
                break;
            }
        }
        if (!matched) out += text[i++];
    }
    return out;
}

std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        out += ch;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ts_table FILE.ts OUT.inc\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "ts_table: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string xml = buffer.str();
    std::string table = "// Generated from the window's Linguist file: do not edit.\n";
    std::size_t at = 0;
    for (;;) {
        const std::size_t context = xml.find("<context>", at);
        if (context == std::string::npos) break;
        const std::size_t end = xml.find("</context>", context);
        if (end == std::string::npos) break;
        std::size_t from = context;
        std::string name;
        if (!Element(xml, "name", from, end, name)) break;
        for (;;) {
            const std::size_t message = xml.find("<message>", from);
            if (message == std::string::npos || message > end) break;
            const std::size_t messageEnd = xml.find("</message>", message);
            std::size_t m = message;
            std::string source;
            std::string translation;
            if (Element(xml, "source", m, messageEnd, source) &&
                Element(xml, "translation", m, messageEnd, translation))
                table += "{" + Literal(Unescaped(name)) + ", " + Literal(Unescaped(source)) + ", " +
                         Literal(Unescaped(translation)) + "},\n";
            from = messageEnd + 1;
        }
        at = end;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << table;
    return out ? 0 : 1;
}
