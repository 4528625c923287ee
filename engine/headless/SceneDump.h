// The scene tree as JSON for headless scripts: one object per node, plus the events
// (sound and platform requests) recorded since the previous dump.
#pragma once

#include <string>
#include <vector>

#include "engine/headless/EventRecorder.h"

namespace engine {

class JsonWriter;
class Node;

class SceneDump {
  public:
    // The whole document: time, visible size, the current scene's tree and the events.
    static std::string dumpCurrentScene(const std::vector<EventRecorder::Entry>& events);
    // One node and its children (draw order) into an open writer.
    static void writeNode(JsonWriter& writer, Node* node);
};

}  // namespace engine
