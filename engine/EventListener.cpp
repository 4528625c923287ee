// Event listener base (all inline; this file anchors the class).
#include "EventListener.h"
