// Text files that grow a line at a time and must survive a kill: each line goes out in one
// write and is synced before the append reports success, so a line is whole or absent; the
// reader skips a torn or oversized line with a log line instead of failing.
#pragma once

#include <string>
#include <vector>

namespace engine {

class LineFile {
  public:
    // Lines longer than this are refused when written and skipped when read.
    static constexpr size_t kMaxLine = 64 * 1024;

    // Appends line and a line break to the file (created 0644 if missing), then syncs the
    // file (and the folder, when the file is new). A line holding a line break or a NUL is
    // refused. When the file's last line lacks its break (a kill in an earlier append), the
    // break is written first, so the new line never joins the torn one. False, logged, on
    // any failure.
    static bool append(const std::string& path, const std::string& line);

    // The file's whole lines, without their breaks. A last line with no break is torn and
    // skipped, as is an oversized one, each with a log line. A missing file gives no lines
    // and true; a file that cannot be read gives false. numbers, when given, receives each
    // line's number in the file (from 1), for messages about it.
    static bool readLines(const std::string& path, std::vector<std::string>& out,
                          std::vector<int>* numbers = nullptr);
};

}  // namespace engine
