// The settings store: load with quarantine of broken files, typed reads, atomic flush.
#include "engine/io/Settings.h"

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

void Settings::load() {
    _values.clear();
    _dirty = false;
    FileUtils& files = FileUtils::instance();
    if (!files.exists(_path)) return;
    if (readPropertyList(_path, _values)) return;
    // Keep the broken file for a look later, and start from the defaults rather than
    // refusing to run or overwriting the evidence.
    std::string aside = _path + ".corrupt";
    if (std::rename(_path.c_str(), aside.c_str()) == 0) {
        log("settings %s is unreadable; moved to %s, using defaults", _path.c_str(), aside.c_str());
    } else {
        log("settings %s is unreadable and cannot be moved aside (%s); using defaults",
            _path.c_str(), std::strerror(errno));
    }
    _values.clear();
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
    if (!writePropertyList(_path, _values)) return false;
    _dirty = false;
    return true;
}

}  // namespace engine
