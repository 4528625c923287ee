// Files: where resources are found, reading them, and the writable directory for the
// player's own data (settings, saved games).
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
  public:
    static FileUtils& instance();

    // Resource roots, searched in order. By default: the cooked resource tree beside the
    // running binary (its directory), then the installed data directory.
    const std::vector<std::string>& searchPaths() const { return _searchPaths; }
    // Adds a root at the end (or the front); a root already listed moves there.
    void addSearchPath(const std::string& dir, bool front = false);
    void setSearchPaths(const std::vector<std::string>& dirs);

    // The first existing file for a resource name ("res/common.plist"), else empty.
    // An absolute name is returned as it is when the file exists.
    std::string fullPath(const std::string& name) const;

    // True when path names an existing regular file.
    bool exists(const std::string& path) const;
    bool isDirectory(const std::string& path) const;

    // Reads the whole file; false (out untouched) when it cannot be read, is no regular
    // file or is larger than kMaxReadText.
    bool readText(const std::string& path, std::string& out) const;

    // What a capped read found.
    enum class ReadResult { Ok, Missing, NotRegular, TooLarge, Failed };
    // Reads a regular file of at most limit bytes into out (untouched unless Ok). The file is
    // opened without blocking and checked on the opened descriptor, so a pipe, a device or a
    // socket put under the name is refused at once (logged), never waited on; a larger file
    // is not read at all. why receives the reason for anything but Ok.
    ReadResult readFile(const std::string& path, std::string& out, size_t limit,
                        std::string* why = nullptr) const;
    // Resource texts (atlases, string tables, licences) are small; this keeps a wrong file
    // from costing the whole memory.
    static constexpr size_t kMaxReadText = 64u << 20;

    // Replaces the file so that a crash at any moment leaves either the old or the new
    // content: writes a temporary file of a new name beside it (created exclusively, so no
    // existing file or link is ever written through), syncs it, renames it over path and
    // syncs the directory. Not durable skips the two syncs (screenshots, dumps: a half file
    // still never shows under the real name). A path naming a device or a pipe, or under
    // /dev/ or /proc/ (/dev/stdout), is written in place. False, with a log line, when any write,
    // sync, close or the rename fails.
    bool writeFileAtomically(const std::string& path, const std::string& data,
                             bool durable = true) const;

    // The directory for the player's data, ending in '/': the --data-dir override, else
    // $XDG_DATA_HOME/tessel, else ~/.local/share/tessel. Created on demand; empty (with a
    // log line) when it cannot be created.
    std::string writableDir() const;
    void setWritableDir(const std::string& dir);

    // Removes what a kill during writeFileAtomically left in dir beside name: regular files
    // called name.tmp.PID.N.HEX (exactly the pattern it writes) of this user whose process
    // PID is gone. Anything else (a live writer's file, links, folders, other names, other
    // owners) stays. Returns how many were removed; each is logged.
    static int removeLeftoverTemporaries(const std::string& dir, const std::string& name);
    // True when entry is a temporary name writeFileAtomically makes for name; pid gets its
    // process id.
    static bool isTemporaryName(const std::string& entry, const std::string& name, long& pid);

    // A file operation that waits (a pipe that takes no more, a script that sends no more)
    // asks check every tenth of a second and gives up once it says true. The frame loop's
    // stop signal is installed here, so SIGTERM ends even a program stuck on a pipe.
    static void setStopCheck(bool (*check)());
    static bool stopRequested();

    // Creates the directory and its parents; true when it exists afterwards.
    static bool makeDirectories(const std::string& dir);
    // The directory the running binary lives in, without trailing '/'.
    static std::string executableDir();

  private:
    FileUtils();

    std::vector<std::string> _searchPaths;
    std::string _writableOverride;
};

}  // namespace engine
