// Event listener base (all inline; this file anchors the class).
#include "engine/input/EventListener.h"
