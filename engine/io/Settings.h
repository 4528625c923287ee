// The settings store: integers, booleans and strings by key, kept as a property list in the
// writable directory and replaced atomically on flush, so a crash never leaves a torn file.
#pragma once

#include <string>

#include "engine/io/Value.h"

namespace engine {

class Settings {
  public:
    // The store of the running game: "settings.plist" in FileUtils' writable directory,
    // loaded on first use (so set --data-dir, and take the folder's lock, before that). When
    // another copy of the game holds the folder, this store is read-only.
    static Settings& instance();
    static constexpr const char* kFileName = "settings.plist";

    // A store kept in the given file, loaded at once. A missing file is an empty store. Each
    // key is read on its own: a bad value (a number out of range) is logged and reads as the
    // default, the other keys load. A file that is no property list at all is renamed to
    // path + ".corrupt" (or ".corrupt.1", ".corrupt.2" ... so no earlier copy is replaced),
    // logged, and the defaults apply; when it cannot be moved aside it stays, and flush()
    // refuses to write over it. A file larger than kMaxFileSize is set aside the same way
    // without being read. Something that is no regular file (a pipe, a device, a folder) is
    // neither read nor moved nor written: logged, the defaults apply and nothing is saved.
    // A read-only store reads, but never writes, renames or removes anything.
    explicit Settings(std::string path, bool readOnly = false);

    // Two saved games and a few numbers take a few kilobytes; a file far beyond that is no
    // settings file of ours and is not worth the memory or the start-up time.
    static constexpr size_t kMaxFileSize = 4u << 20;

    // The reader behind the constructor: the dictionary of a settings file's text, key by
    // key. False only when the text is no property-list dictionary.
    static bool parse(const std::string& text, ValueMap& out, const std::string& origin = "text");

    // How many set-aside copies of broken files are kept beside the store at most.
    static constexpr int kMaxSetAside = 100;

    // A key that is missing, or holds another type, reads as the default. A boolean also
    // reads a stored integer (non-zero is true), since flags are often written as 0 or 1.
    int getInteger(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    // Changes stay in memory until flush(). A key or string holding a NUL character cannot
    // be stored and is refused with a log line.
    void setInteger(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    bool has(const std::string& key) const;
    void remove(const std::string& key);

    // Writes the store if it changed since the last flush; false (logged) when that fails,
    // the file is a broken one that could not be set aside or the store is read-only, and
    // the changes stay pending for the next flush.
    bool flush();
    bool isReadOnly() const { return _readOnly; }

    const std::string& path() const { return _path; }
    const ValueMap& values() const { return _values; }

  private:
    void load();
    bool setAside(std::string& result);
    bool acceptable(const std::string& key, const std::string* text) const;
    void put(const std::string& key, Value value);

    std::string _path;
    ValueMap _values;
    bool _dirty = false;
    bool _keptBroken = false;
    bool _readOnly = false;
    bool _toldNotWritten = false;  // why flush writes nothing is said once
};

}  // namespace engine
