// The about page's list of what ships with the game and under which licence, read from the
// resource tree's LICENSES.md: the first table under its "Fonts" and "Libraries" headings.
#pragma once

#include <string>
#include <vector>

struct DesktopLicence {
    std::string name;     // "Noto Sans CJK SC Bold", "SDL2"
    std::string licence;  // "SIL Open Font License 1.1", "zlib"
};

// The rows of those tables, fonts first. The name is the "font" or "library" column (else
// "package"), the licence its "licence" column without file references in brackets. Rows
// without both are skipped; an empty list when nothing matches.
std::vector<DesktopLicence> parseDesktopLicences(const std::string& markdown);

// The list from the resource "LICENSES.md"; empty (logged) when the file is missing.
std::vector<DesktopLicence> readDesktopLicences();
