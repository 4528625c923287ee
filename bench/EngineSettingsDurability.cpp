// Durability check of the settings store. "write DIR" starts as the game does (removing the
// leftovers of cut-short saves), then flushes new generations of a settings file forever
// (until it is killed); "check DIR LAST" verifies that the file in DIR holds one whole
// generation, not older than LAST, and prints it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Settings.h"

namespace {

constexpr int kKeys = 40;

std::string payloadFor(int generation) {
    // Sizes vary so that flushes differ in length and some span several disk blocks.
    std::string text(static_cast<size_t>(1000 + (generation * 7919) % 30000), ' ');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + (generation + i) % 26);
    return text;
}

int write(const std::string& dir) {
    engine::FileUtils::removeLeftoverTemporaries(dir, engine::Settings::kFileName);
    engine::Settings store(dir + "/settings.plist");
    int generation = store.getInteger("generation", 0);
    for (;;) {
        ++generation;
        store.setInteger("generation", generation);
        store.setString("payload", payloadFor(generation));
        for (int k = 0; k < kKeys; ++k) {
            store.setInteger("key" + std::to_string(k), generation * 100 + k);
        }
        if (!store.flush()) return 1;
    }
}

int check(const std::string& dir, int last) {
    const std::string path = dir + "/settings.plist";
    if (engine::FileUtils::instance().exists(path + ".corrupt")) {
        std::printf("FAIL: a corrupt file was set aside\n");
        return 1;
    }
    if (!engine::FileUtils::instance().exists(path)) {
        if (last != 0) {
            std::printf("FAIL: the file vanished after generation %d\n", last);
            return 1;
        }
        std::printf("0\n");
        return 0;
    }
    engine::ValueMap map;
    if (!engine::readPropertyList(path, map)) {
        std::printf("FAIL: the file does not load\n");
        return 1;
    }
    const int generation = static_cast<int>(map["generation"].asInteger(-1));
    bool whole = generation >= 1 && map["payload"].asString() == payloadFor(generation);
    for (int k = 0; k < kKeys && whole; ++k) {
        whole = map["key" + std::to_string(k)].asInteger(-1) == generation * 100 + k;
    }
    if (!whole) {
        std::printf("FAIL: the file mixes generations (generation %d)\n", generation);
        return 1;
    }
    if (generation < last) {
        std::printf("FAIL: generation %d is older than the last seen %d\n", generation, last);
        return 1;
    }
    std::printf("%d\n", generation);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "write") == 0) return write(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "check") == 0) {
        return check(argv[2], std::atoi(argv[3]));
    }
    std::fprintf(stderr, "usage: %s write DIR | check DIR LAST_GENERATION\n", argv[0]);
    return 2;
}
