// A small reader of the Markdown tables in LICENSES.md.
#include "platform/desktop/DesktopLicences.h"

#include <algorithm>
#include <sstream>

#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"

namespace {

// The carriage return counts as blank because getline splits at the newline only, so a file with
// Windows line ends would otherwise keep one on every line.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// "| a | b |" -> {"a", "b"}; empty for a line that is not a table row.
std::vector<std::string> cellsOf(const std::string& line) {
    std::string t = trim(line);
    // Two characters are the minimum because a lone "|" would pass as both the opening and the
    // closing bar.
    if (t.size() < 2 || t.front() != '|' || t.back() != '|') return {};
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i] == '|') {
            cells.push_back(trim(cell));
            cell.clear();
        } else {
            cell += t[i];
        }
    }
    // The loop stops before the closing bar, so the last cell is still pending here: for "| a | b
    // |" the middle bar stores "a" and this line stores "b".
    cells.push_back(trim(cell));
    return cells;
}

// Recognises the line under a table's header, such as "|---|:--:|". One empty cell is enough to
// make it an ordinary row.
bool isRule(const std::vector<std::string>& cells) {
    for (const std::string& c : cells)
        if (c.empty() || c.find_first_not_of("-: ") != std::string::npos) return false;
    return !cells.empty();
}

// Drops "(...)" asides and the backticks of code spans.
std::string plain(const std::string& text) {
    std::string out;
    // Counting the depth lets brackets nest: "zlib (see `a(b)`)" becomes "zlib". A closing bracket
    // with no opening one is kept as text, and an opening one that is never closed drops the rest.
    int depth = 0;
    for (char c : text) {
        if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if (depth == 0 && c != '`') {
            out += c;
        }
    }
    return trim(out);
}

// The match is exact, including case; -1 means the column is absent.
int columnOf(const std::vector<std::string>& header, const char* name) {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<DesktopLicence> parseDesktopLicences(const std::string& markdown) {
    std::vector<DesktopLicence> out;
    std::istringstream in(markdown);
    std::string line;
    bool wanted = false;     // inside a section whose first table we read
    bool tableDone = false;  // that table has ended
    std::vector<std::string> header;
    int nameColumn = -1, licenceColumn = -1;
    while (std::getline(in, line)) {
        // A "### " line does not match, since its third character is no space, so subheadings
        // leave the current section open.
        if (line.rfind("## ", 0) == 0) {
            std::string title = trim(line.substr(3));
            wanted = title.rfind("Fonts", 0) == 0 || title.rfind("Libraries", 0) == 0;
            tableDone = false;
            header.clear();
            continue;
        }
        if (!wanted || tableDone) continue;
        std::vector<std::string> cells = cellsOf(line);
        if (cells.empty()) {
            // Lines before the table are passed over while header is empty; after the header, the
            // first line that is no row closes the table until the next "## " heading.
            if (!header.empty()) tableDone = true;  // the first table is over
            continue;
        }
        // The first row of a section is taken as its header even when it lacks the needed columns.
        // Its rows are then skipped through the -1 indexes, and no later table of the section is
        // tried.
        if (header.empty()) {
            header = cells;
            nameColumn = columnOf(header, "font");
            if (nameColumn < 0) nameColumn = columnOf(header, "library");
            if (nameColumn < 0) nameColumn = columnOf(header, "package");
            licenceColumn = columnOf(header, "licence");
            continue;
        }
        if (isRule(cells) || nameColumn < 0 || licenceColumn < 0) continue;
        // Guards the two index reads below: with the name in column 0 and the licence in column 2,
        // a row needs at least three cells.
        if (static_cast<int>(cells.size()) <= std::max(nameColumn, licenceColumn)) continue;
        DesktopLicence entry{plain(cells[nameColumn]), plain(cells[licenceColumn])};
        if (!entry.name.empty() && !entry.licence.empty()) out.push_back(entry);
    }
    return out;
}

std::vector<DesktopLicence> readDesktopLicences() {
    engine::FileUtils& files = engine::FileUtils::instance();
    std::string path = files.fullPath("LICENSES.md");
    std::string text;
    if (path.empty() || !files.readText(path, text)) {
        engine::log("platform: no LICENSES.md among the resources; the about page lists none");
        return {};
    }
    return parseDesktopLicences(text);
}
