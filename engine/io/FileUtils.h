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

    // Reads the whole file; false (out untouched) when it cannot be read.
    bool readText(const std::string& path, std::string& out) const;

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
