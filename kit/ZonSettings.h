// The settings store the game's data holders read and write: the engine's store of the
// running game, unless a test hands in its own.
#pragma once

#include "engine/io/Settings.h"

class ZonSettings {
  public:
    static engine::Settings& store();
    // Null goes back to the engine's store. The store must outlive its use.
    static void setStore(engine::Settings* store);
};
