// The browser build's page side: the canvas sized to the viewport, and the calls the page
// makes into the game (scene dump, back gesture, resize, frame times).
#pragma once

namespace engine {

// Frame costs measured by the browser loop: the time spent in each frame's work, over the
// frames that drew (a frame without a visual change draws nothing). With forceRedraw every
// frame draws the whole scene, as a measurement of the drawing itself.
struct WebFrameStats {
    int frames = 0;
    int drawn = 0;
    double totalMs = 0;
    double maxMs = 0;
    bool forceRedraw = false;
    void add(double ms, bool drew);
    void reset() {
        bool force = forceRedraw;
        *this = WebFrameStats();
        forceRedraw = force;
    }
};
WebFrameStats& webFrameStats();

// Before the game launches: the window takes the page's viewport size, and the sounds are
// marked as still arriving when the page fetches them later.
void prepareWebPage();
// After a frame was drawn: the first one asks the page for the files the first screen did
// not need.
void webFrameDrawn();

}  // namespace engine
