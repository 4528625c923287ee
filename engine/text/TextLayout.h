// The result of laying out a text: lines of shaping runs with their positions.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;  // UTF-8, in logical (reading) order
    int x = 0;         // left edge, in pixels from the image's left, outline excluded
    int width = 0;
    bool rightToLeft = false;
    const char* script = "Latn";  // shaping script tag
    int face = 0;                 // index into TextLayout::faces
};

struct TextLine {
    std::vector<TextRun> runs;  // in visual order, left to right
    int y = 0;                  // top of the line
    int width = 0;
    bool rightToLeft = false;  // the paragraph's direction
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<std::string> faces;  // "path#index" of each face used, the first is the main one
    int width = 0;                   // outline excluded
    int height = 0;
    int ascent = 0;         // baseline offset from a line's top
    int lineAdvance = 0;    // distance between two lines' tops
    int missingGlyphs = 0;  // characters no installed face could show
};

}  // namespace engine
