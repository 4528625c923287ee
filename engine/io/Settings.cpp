// The settings store: load with quarantine of broken files, typed reads, atomic flush.
#include "engine/io/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/io/DataFolderLock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"

namespace engine {

Settings& Settings::instance() {
    // Without a writable directory the store lives in memory only (flush reports it).
    static Settings store(
        [] {
            std::string dir = FileUtils::instance().writableDir();
            return dir.empty() ? std::string() : dir + kFileName;
        }(),
        !DataFolderLock::mayWrite());
    return store;
}

Settings::Settings(std::string path, bool readOnly) : _path(std::move(path)), _readOnly(readOnly) {
    load();
}

bool Settings::parse(const std::string& text, ValueMap& out, const std::string& origin) {
    // Key by key: one bad value falls back to its default alone, as a value of another
    // type does, instead of costing the player every other setting.
    return parsePropertyListKeys(text, out, origin);
}

void Settings::load() {
    _values.clear();
    _dirty = false;
    _keptBroken = false;
    if (_path.empty()) return;
    std::string text, why;
    FileUtils::ReadResult result = FileUtils::instance().readFile(_path, text, kMaxFileSize, &why);
    if (result == FileUtils::ReadResult::Missing) return;
    if (result == FileUtils::ReadResult::NotRegular) {
        // A pipe would hang the game on its first read or write, a device would take
        // whatever is written: neither is touched, and this run saves nothing.
        _keptBroken = true;
        log("settings %s is not read: %s; using defaults, and changes are not saved", _path.c_str(),
            why.c_str());
        return;
    }
    if (result == FileUtils::ReadResult::Ok && parse(text, _values, _path)) return;
    _values.clear();
    if (result == FileUtils::ReadResult::TooLarge) {
        log("settings %s is too large to be ours (%s); not read", _path.c_str(), why.c_str());
    }
    if (_readOnly) {
        // Another copy of the game owns the folder: its file is not ours to move.
        log("settings %s is unreadable; using defaults, and left where it is", _path.c_str());
        return;
    }
    // Keep the broken file for a look later, and start from the defaults rather than
    // refusing to run or overwriting the evidence.
    std::string aside;
    if (setAside(aside)) {
        log("settings %s is unreadable; moved to %s, using defaults", _path.c_str(), aside.c_str());
        return;
    }
    // Nowhere to put it: then it stays where it is, and this run saves nothing over it.
    _keptBroken = true;
    log("settings %s is unreadable and cannot be moved aside (%s); using defaults, and "
        "changes are not saved",
        _path.c_str(), aside.c_str());
}

namespace {
// A rename that never replaces the target; fails with ENOSYS where the C library has none
// (the browser build's), and the caller then checks before renaming.
int renameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}
}  // namespace

bool Settings::setAside(std::string& result) {
    // Every broken file gets a name of its own: .corrupt, then .corrupt.1, .corrupt.2 ...
    // The rename never replaces an earlier copy, and a folder in the way is skipped.
    for (int n = 0; n < kMaxSetAside; ++n) {
        std::string aside = _path + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
        if (renameNoReplace(_path.c_str(), aside.c_str()) == 0) {
            result = aside;
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: check first, then rename.
            struct stat info;
            if (::lstat(aside.c_str(), &info) == 0) continue;
            if (errno == ENOENT && std::rename(_path.c_str(), aside.c_str()) == 0) {
                result = aside;
                return true;
            }
        }
        result = std::strerror(errno);
        return false;
    }
    result = "all " + std::to_string(kMaxSetAside) + " names for a copy are taken";
    return false;
}

int Settings::getInteger(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end() || !it->second.isInteger()) return fallback;
    int64_t number = it->second.asInteger();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(number);
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (it->second.isBoolean()) return it->second.asBoolean();
    if (it->second.isInteger()) return it->second.asInteger() != 0;
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    if (it == _values.end() || !it->second.isString()) return fallback;
    return it->second.asString();
}

bool Settings::acceptable(const std::string& key, const std::string* text) const {
    if (key.find('\0') != std::string::npos || (text && text->find('\0') != std::string::npos)) {
        log("settings: a key or value holds a NUL character; not stored");
        return false;
    }
    return true;
}

void Settings::put(const std::string& key, Value value) {
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) return;
    _values[key] = std::move(value);
    _dirty = true;
}

void Settings::setInteger(const std::string& key, int value) {
    if (acceptable(key, nullptr)) put(key, Value(value));
}

void Settings::setBool(const std::string& key, bool value) {
    if (acceptable(key, nullptr)) put(key, Value(value));
}

void Settings::setString(const std::string& key, const std::string& value) {
    if (acceptable(key, &value)) put(key, Value(value));
}

bool Settings::has(const std::string& key) const {
    return _values.count(key) != 0;
}

void Settings::remove(const std::string& key) {
    if (_values.erase(key) != 0) _dirty = true;
}

bool Settings::flush() {
    if (!_dirty) return true;
    if (_path.empty()) {
        log("settings: no writable directory; changes are kept in memory only");
        return false;
    }
    if (_readOnly) {
        // Said once: every change would repeat it.
        if (!_toldNotWritten)
            log("settings: another copy of the game holds %s; nothing is saved by this one",
                _path.c_str());
        _toldNotWritten = true;
        return false;
    }
    if (_keptBroken) {
        if (!_toldNotWritten)
            log("settings: %s is left as it is; nothing is written over it", _path.c_str());
        _toldNotWritten = true;
        return false;
    }
    if (!writePropertyList(_path, _values)) return false;
    _dirty = false;
    return true;
}

}  // namespace engine
