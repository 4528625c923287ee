// The settings store: load with quarantine of broken files, typed reads, atomic flush.
#include "engine/io/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/io/FileUtils.h"
#include "engine/io/Log.h"
#include "engine/io/PropertyList.h"

namespace engine {

Settings& Settings::instance() {
    // Without a writable directory the store lives in memory only (flush reports it).
    static Settings store([] {
        std::string dir = FileUtils::instance().writableDir();
        return dir.empty() ? std::string() : dir + "settings.plist";
    }());
    return store;
}

Settings::Settings(std::string path) : _path(std::move(path)) {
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
    FileUtils& files = FileUtils::instance();
    if (!files.exists(_path)) return;
    std::string text;
    if (files.readText(_path, text) && parse(text, _values, _path)) return;
    _values.clear();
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

bool Settings::setAside(std::string& result) {
    // Every broken file gets a name of its own: .corrupt, then .corrupt.1, .corrupt.2 ...
    // The rename never replaces an earlier copy, and a folder in the way is skipped.
    for (int n = 0; n < kMaxSetAside; ++n) {
        std::string aside = _path + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
        if (::renameat2(AT_FDCWD, _path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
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
    if (_keptBroken) {
        log("settings: %s could not be set aside; not writing over it", _path.c_str());
        return false;
    }
    if (!writePropertyList(_path, _values)) return false;
    _dirty = false;
    return true;
}

}  // namespace engine
