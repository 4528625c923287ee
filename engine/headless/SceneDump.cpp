// Scene dump: fields every node has, then what its class adds (text, menu state, ...).
#include "engine/headless/SceneDump.h"

#include "engine/core/Clock.h"
#include "engine/headless/JsonWriter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/widgets/FocusRing.h"

namespace engine {

// Writes the current scene and a list of recorded events as one JSON document through a streaming
// writer. dumpCurrentScene opens the outer object, adds time, size and frame counters, hands the
// scene to writeNode, and then appends the events its caller passed in. writeNode calls itself for
// the children with the same writer, so the nesting of the output follows the nesting of the
// calls. Each begin call therefore needs its end in the same function, and each key needs one
// value after it.
void SceneDump::writeNode(JsonWriter& w, Node* node) {
    w.beginObject();
    w.key("type");
    w.value(node->typeName());
    w.key("tag");
    w.value(node->getTag());
    w.key("name");
    w.value(node->getName());
    // Frame, image and text are left out when empty, so a reader has to take a missing key as
    // nothing to tell.
    std::string frame = node->describedFrame();
    if (!frame.empty()) {
        w.key("frame");
        w.value(frame);
    }
    std::string image = node->describedImage();
    if (!image.empty()) {
        w.key("image");
        w.value(image);
    }
    std::string text = node->describedText();
    if (!text.empty()) {
        w.key("text");
        w.value(text);
    }
    w.key("position");
    w.beginInlineArray();
    w.value(static_cast<double>(node->getPositionX()));
    w.value(static_cast<double>(node->getPositionY()));
    w.endArray();
    Rect box = node->getWorldBoundingBox();
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    w.key("box");
    w.beginInlineArray();
    // Measured from the visible corner, as script points are: with the origin at x 10, a box at
    // world x 30 is written as 20, and "tap 20 ..." lands on 30 again.
    w.value(static_cast<double>(box.origin.x - origin.x));
    w.value(static_cast<double>(box.origin.y - origin.y));
    w.value(static_cast<double>(box.size.width));
    w.value(static_cast<double>(box.size.height));
    w.endArray();
    w.key("z");
    w.value(node->getZOrder());
    w.key("visible");
    w.value(node->isVisible());
    w.key("opacity");
    w.value(static_cast<int>(node->getOpacity()));
    w.key("color");
    w.beginInlineArray();
    w.value(static_cast<int>(node->getColor().r));
    w.value(static_cast<int>(node->getColor().g));
    w.value(static_cast<int>(node->getColor().b));
    w.endArray();
    w.key("scale");
    w.value(static_cast<double>(node->getScaleX()));
    w.key("rotation");
    w.value(static_cast<double>(node->getRotation()));
    // The node's class writes into the object that is still open here, so it must add key and
    // value pairs and close whatever it opens itself.
    node->dumpExtraFields(w);
    // Written only for the node that holds the focus; the key is absent elsewhere instead of
    // false.
    if (node == FocusRing::instance().getFocused()) {
        w.key("focused");
        w.value(true);
    }
    w.key("children");
    w.beginArray();
    // The list is in draw order, so of two siblings that overlap the later one is in front.
    for (Node* child : node->getSortedChildren()) writeNode(w, child);
    w.endArray();
    w.endObject();
}

std::string SceneDump::dumpCurrentScene(const std::vector<EventRecorder::Entry>& events) {
    Director* director = Director::getInstance();
    JsonWriter w;
    w.beginObject();
    w.key("time");
    // The casts name the overload: a plain long or an unsigned argument would be ambiguous between
    // int, long long, double and bool.
    w.value(static_cast<long long>(Clock::nowMs()));
    Size visible = director->getVisibleSize();
    w.key("visibleSize");
    w.beginInlineArray();
    w.value(static_cast<double>(visible.width));
    w.value(static_cast<double>(visible.height));
    w.endArray();
    // Frames run and frames that asked for a redraw, since the start: two dumps a few
    // seconds apart show whether a screen at rest really rests.
    w.key("frames");
    w.value(static_cast<long long>(director->getTotalFrames()));
    w.key("redrawFrames");
    w.value(static_cast<long long>(director->getRedrawFrames()));
    // Of those, the ones a window draws whole (the rest draw only the boxes that changed).
    w.key("fullRedrawFrames");
    w.value(static_cast<long long>(director->getFullRedrawFrames()));
    w.key("scene");
    if (Scene* scene = director->getCurrentScene()) {
        writeNode(w, scene);
    } else {
        // The key is already out, so something must follow it; null keeps the document valid when
        // no scene is running.
        w.null();
    }
    w.key("events");
    w.beginArray();
    for (const EventRecorder::Entry& e : events) {
        w.beginObject();
        w.key("time");
        w.value(static_cast<long long>(e.timeMs));
        w.key("kind");
        w.value(e.kind);
        w.key("call");
        w.value(e.call);
        w.key("args");
        w.beginInlineArray();
        // Arguments are held as text, so a recorded width of 450 comes out as the string "450".
        for (const std::string& a : e.args) w.value(a);
        w.endArray();
        w.endObject();
    }
    w.endArray();
    w.endObject();
    // The newline ends the document, so several dumps to standard output do not run into each
    // other.
    return w.str() + "\n";
}

}  // namespace engine
