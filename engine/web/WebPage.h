// The browser build's page side: the canvas sized to the viewport, and the calls the page
// makes into the game (scene dump, back gesture, resize, frame times).
#pragma once

namespace engine {

// Frame costs measured by the browser loop: the time spent in each frame's work.
struct WebFrameStats {
    int frames = 0;
    double totalMs = 0;
    double maxMs = 0;
    void add(double ms);
    void reset() { *this = WebFrameStats(); }
};
WebFrameStats& webFrameStats();

// Before the game launches: the window takes the page's viewport size.
void prepareWebPage();

}  // namespace engine
