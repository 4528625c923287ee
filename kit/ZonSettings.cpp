// The store used by the game data and the sound switches.
#include "kit/ZonSettings.h"

namespace {
engine::Settings* s_store = nullptr;
}

engine::Settings& ZonSettings::store() {
    return s_store ? *s_store : engine::Settings::instance();
}

void ZonSettings::setStore(engine::Settings* store) {
    s_store = store;
}
