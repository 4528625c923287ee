// Text layout and drawing for labels. Each character gets the first face that has its
// glyph (the style's font, then faces fontconfig offers); FriBidi resolves the Unicode
// bidirectional algorithm's embedding levels and each line's visual order; characters
// are grouped into runs of one face, level and script, which SDL_ttf shapes and draws.
#include "engine/text/TextRenderer.h"

#include <fribidi.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/io/Log.h"
#include "engine/text/CharClass.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

struct Char {
    uint32_t cp = 0;
    int face = 0;
    FriBidiCharType type = FRIBIDI_TYPE_ON;
    FriBidiLevel level = 0;  // the paragraph's embedding level; odd reads right to left
    const char* script = "Latn";

    bool rtl() const { return (level & 1) != 0; }
};

struct Face {
    FontFace file;
    TTF_Font* fill = nullptr;
    int top = 0;  // offset of the face's surfaces from the line top, so baselines meet
};

struct Paragraph {
    std::vector<Char> chars;
    FriBidiParType direction = FRIBIDI_PAR_LTR;  // resolved from the first strong character

    size_t size() const { return chars.size(); }
    bool empty() const { return chars.empty(); }
    bool rtl() const { return FRIBIDI_IS_RTL(direction); }
    Char& operator[](size_t i) { return chars[i]; }
    const Char& operator[](size_t i) const { return chars[i]; }
};

bool sameShaping(const Char& a, const Char& b) {
    return a.face == b.face && std::strcmp(a.script, b.script) == 0;
}

bool sameRun(const Char& a, const Char& b) {
    return sameShaping(a, b) && a.level == b.level;
}

// Zero-width spaces and joiners, direction marks and the embedding, override and isolate
// controls: no face draws them, so they never call for a fallback face.
bool ignorable(uint32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x2069) || cp == 0xFEFF;
}

// Spaces and punctuation belong to no script of their own; they stay in the face of the
// text before them when it has them.
bool common(uint32_t cp) {
    return CharClass::script(cp) == nullptr && !CharClass::isDigit(cp);
}

void prepare(TTF_Font* font, bool rtl, const char* script) {
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script);
}

std::string encode(const Paragraph& p, size_t begin, size_t end) {
    std::string out;
    out.reserve((end - begin) * 3);
    for (size_t i = begin; i < end; ++i) Utf8::append(out, p[i].cp);
    return out;
}

// One call's working state: the faces in use and the text split into paragraphs.
class LayoutPass {
  public:
    LayoutPass(FontCache& fonts, SystemFonts& system, const TextStyle& style)
        : fonts_(fonts), system_(system), style_(style) {
        size_ = std::max(1, static_cast<int>(std::lround(style.pointSize)));
    }

    bool openMainFace() {
        Face face;
        if (!style_.fontPath.empty()) {
            face.file = FontFace{style_.fontPath, style_.faceIndex};
            face.fill = fonts_.font(face.file, size_, 0);
        }
        if (face.fill == nullptr) {
            face.file = system_.faceForLanguage(style_.language);
            face.fill = fonts_.font(face.file, size_, 0);
        }
        if (face.fill == nullptr) return false;
        faces_.push_back(face);
        return true;
    }

    void split(const std::string& text) {
        paragraphs_.assign(1, Paragraph());
        for (uint32_t cp : Utf8::decode(text)) {
            if (cp == '\n' || cp == 0x2028 || cp == 0x2029) {
                paragraphs_.emplace_back();
                continue;
            }
            if (cp == '\t') {
                // Tabs only indent in our texts; four spaces read the same.
                for (int i = 0; i < 4; ++i) add(' ');
                continue;
            }
            if (cp < 0x20 || cp == 0x7F) continue;
            add(cp);
        }
        for (Paragraph& p : paragraphs_) resolveDirections(p);
    }

    TextLayout run() {
        TextLayout out;
        out.missingGlyphs = missing_;
        for (const Face& f : faces_) {
            out.faces.push_back(f.file.path + "#" + std::to_string(f.file.index));
        }
        bool anyText = false;
        for (const Paragraph& p : paragraphs_) anyText = anyText || !p.empty();
        if (!anyText && paragraphs_.size() <= 1) {
            out.width = std::max(0, style_.widthLimit);
            return out;
        }
        for (const Paragraph& p : paragraphs_) breakParagraph(p, out.lines);
        placeVertically(out);
        int content = style_.widthLimit;
        if (content <= 0) {
            content = 0;
            for (const TextLine& line : out.lines) content = std::max(content, line.width);
        }
        out.width = content;
        for (TextLine& line : out.lines) {
            TextAlign align = style_.align;
            if (line.rightToLeft && style_.mirrorRightToLeft) {
                if (align == TextAlign::Left) {
                    align = TextAlign::Right;
                } else if (align == TextAlign::Right) {
                    align = TextAlign::Left;
                }
            }
            int x = 0;
            if (align == TextAlign::Center) x = (content - line.width) / 2;
            if (align == TextAlign::Right) x = content - line.width;
            for (TextRun& r : line.runs) {
                r.x = x;
                x += r.width;
            }
        }
        return out;
    }

    const Face& face(int i) const { return faces_[static_cast<size_t>(i)]; }
    int size() const { return size_; }

  private:
    void add(uint32_t cp) {
        Paragraph& p = paragraphs_.back();
        Char c;
        c.cp = cp;
        c.face = faceFor(cp, p.empty() ? -1 : p.chars.back().face);
        p.chars.push_back(c);
    }

    bool provides(const Face& f, uint32_t cp) const {
        return TTF_GlyphIsProvided32(f.fill, cp) != 0;
    }

    int faceFor(uint32_t cp, int previous) {
        if (previous >= 0 && (ignorable(cp) || (common(cp) && provides(faces_[previous], cp)))) {
            return previous;
        }
        if (ignorable(cp)) return 0;
        for (size_t i = 0; i < faces_.size(); ++i) {
            if (provides(faces_[i], cp)) return static_cast<int>(i);
        }
        FontFace file = system_.faceForCharacter(cp, style_.language);
        if (!file.empty()) {
            bool known = false;
            for (const Face& f : faces_) known = known || f.file == file;
            if (!known) {
                Face f;
                f.file = file;
                f.fill = fonts_.font(file, size_, 0);
                if (f.fill != nullptr && provides(f, cp)) {
                    faces_.push_back(f);
                    return static_cast<int>(faces_.size() - 1);
                }
            }
        }
        ++missing_;
        return 0;
    }

    // The paragraph's direction and every character's embedding level come from FriBidi
    // (brackets paired, numbers and neutrals resolved as the algorithm says). Scripts for
    // shaping: letters have their own; digits take the text's before them, or Latin in a
    // right-to-left paragraph; spaces and punctuation join the neighbouring run on their
    // level, so it shapes as one.
    static void resolveDirections(Paragraph& p) {
        size_t n = p.size();
        p.direction = FRIBIDI_PAR_LTR;
        if (n == 0) return;
        if (n > static_cast<size_t>(INT_MAX)) {
            log("text: a paragraph of %zu characters is laid out left to right unresolved", n);
            return;
        }
        auto len = static_cast<FriBidiStrIndex>(n);
        std::vector<FriBidiChar> text(n);
        for (size_t i = 0; i < n; ++i) text[i] = p[i].cp;
        std::vector<FriBidiCharType> types(n);
        fribidi_get_bidi_types(text.data(), len, types.data());
        std::vector<FriBidiBracketType> brackets(n);
        fribidi_get_bracket_types(text.data(), len, types.data(), brackets.data());
        std::vector<FriBidiLevel> levels(n, 0);
        FriBidiParType direction = FRIBIDI_PAR_ON;
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction,
                                                levels.data()) == 0) {
            log("text: the bidirectional levels of a %zu-character paragraph failed; laid out "
                "left to right",
                n);
            direction = FRIBIDI_PAR_LTR;
            std::fill(levels.begin(), levels.end(), 0);
        }
        p.direction = direction;
        const char* script = "Latn";
        for (size_t i = 0; i < n; ++i) {
            Char& c = p[i];
            c.type = types[i];
            c.level = levels[i];
            if (CharClass::isDigit(c.cp)) {
                c.script = p.rtl() ? "Latn" : script;
            } else if (const char* s = CharClass::script(c.cp)) {
                c.script = s;
            } else {
                continue;
            }
            script = c.script;
        }
        size_t i = 0;
        while (i < n) {
            if (!common(p[i].cp)) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < n && common(p[j].cp)) ++j;
            for (size_t k = i; k < j; ++k) {
                Char& c = p[k];
                if (i > 0 && p[i - 1].level == c.level) {
                    c.script = p[i - 1].script;
                } else if (j < n && p[j].level == c.level) {
                    c.script = p[j].script;
                } else {
                    c.script = c.rtl() ? "Arab" : "Latn";
                }
            }
            i = j;
        }
    }

    int runWidth(const Paragraph& p, size_t begin, size_t end, bool rtl, std::string* text) const {
        std::string utf8 = encode(p, begin, end);
        TTF_Font* font = faces_[static_cast<size_t>(p[begin].face)].fill;
        prepare(font, rtl, p[begin].script);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) w = 0;
        if (text != nullptr) *text = std::move(utf8);
        return w;
    }

    int measure(const Paragraph& p, size_t begin, size_t end) const {
        int width = 0;
        size_t i = begin;
        while (i < end) {
            size_t j = i + 1;
            while (j < end && sameRun(p[i], p[j])) ++j;
            width += runWidth(p, i, j, p[i].rtl(), nullptr);
            i = j;
        }
        return width;
    }

    static bool canBreakBefore(const Paragraph& p, size_t i) {
        uint32_t a = p[i - 1].cp, b = p[i].cp;
        if (CharClass::isSpace(b)) return false;
        if (CharClass::isSpace(a)) return true;
        return (CharClass::breaksAnywhere(a) || CharClass::breaksAnywhere(b)) &&
               !CharClass::noBreakBefore(b) && !CharClass::noBreakAfter(a);
    }

    static size_t trimSpaces(const Paragraph& p, size_t begin, size_t end) {
        while (end > begin && CharClass::isSpace(p[end - 1].cp)) --end;
        return end;
    }

    // Greedy filling: as many whole words (or CJK characters) as fit; a word wider
    // than the limit on its own is cut where it stops fitting. Each word is measured
    // once and lines are filled from those widths, then checked against the whole
    // line's real width, which kerning and shaping across words can change a little.
    void breakParagraph(const Paragraph& p, std::vector<TextLine>& lines) const {
        size_t n = p.size();
        int limit = style_.widthLimit;
        if (n == 0 || limit <= 0) {
            lines.push_back(makeLine(p, 0, n));
            return;
        }
        struct Unit {
            size_t begin, spaces,
                end;  // [begin, spaces) the word, [spaces, end) the spaces after it
            int width, spaceWidth;
        };
        std::vector<Unit> units;
        size_t begin = 0;
        for (size_t b = 1; b <= n; ++b) {
            if (b < n && !canBreakBefore(p, b)) continue;
            Unit u;
            u.begin = begin;
            u.end = b;
            u.spaces = trimSpaces(p, begin, b);
            u.width = measure(p, u.begin, u.spaces);
            u.spaceWidth = measure(p, u.spaces, u.end);
            units.push_back(u);
            begin = b;
        }
        size_t i = 0;
        while (i < units.size()) {
            size_t j = i;
            int width = 0;
            while (j < units.size()) {
                int added = (j > i ? units[j - 1].spaceWidth : 0) + units[j].width;
                if (width + added > limit) break;
                width += added;
                ++j;
            }
            while (j > i + 1 && measure(p, units[i].begin, units[j - 1].spaces) > limit) --j;
            if (j > i && units[j - 1].spaces == units[i].begin && j < units.size()) {
                // Only leading spaces fit before a word too wide for any line: drop
                // them rather than leave an empty line.
                i = j;
                continue;
            }
            if (j > i) {
                lines.push_back(makeLine(p, units[i].begin, units[j - 1].spaces));
                i = j;
                continue;
            }
            // The word alone is too wide: keep the longest head that fits (at least one
            // character), and go on with the rest of the word on the next line.
            Unit& u = units[i];
            size_t good = 1, bad = u.spaces - u.begin + 1;
            while (bad - good > 1) {
                size_t mid = (good + bad) / 2;
                if (measure(p, u.begin, u.begin + mid) <= limit) {
                    good = mid;
                } else {
                    bad = mid;
                }
            }
            if (u.begin + good >= u.spaces) {
                lines.push_back(makeLine(p, u.begin, u.spaces));
                ++i;
                continue;
            }
            lines.push_back(makeLine(p, u.begin, u.begin + good));
            u.begin += good;
            u.width = measure(p, u.begin, u.spaces);
        }
    }

    // FriBidi puts the line's characters in visual order (the whitespace at its end back
    // on the paragraph's level first); each stretch that stays in order, forwards on an
    // even level or backwards on an odd one, with one face and script, is a run.
    TextLine makeLine(const Paragraph& p, size_t begin, size_t end) const {
        TextLine line;
        line.rightToLeft = p.rtl();
        size_t n = end - begin;
        if (n == 0) return line;
        std::vector<FriBidiCharType> types(n);
        std::vector<FriBidiLevel> levels(n);
        std::vector<FriBidiStrIndex> order(n);
        for (size_t k = 0; k < n; ++k) {
            types[k] = p[begin + k].type;
            levels[k] = p[begin + k].level;
            order[k] = static_cast<FriBidiStrIndex>(k);
        }
        // No flags: combining marks keep their place after their letters in reading order,
        // as the shaper wants them. Brackets are not swapped here: the shaper mirrors them
        // in a right-to-left run.
        bool ordered = n <= static_cast<size_t>(INT_MAX) &&
                       fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(n), 0,
                                            p.direction, levels.data(), nullptr, order.data()) != 0;
        if (!ordered) {
            log("text: reordering a %zu-character line failed; it reads in logical order", n);
            for (size_t k = 0; k < n; ++k) {
                levels[k] = p[begin + k].level;
                order[k] = static_cast<FriBidiStrIndex>(k);
            }
        }
        size_t v = 0;
        while (v < n) {
            auto first = static_cast<size_t>(order[v]);
            FriBidiLevel level = levels[first];
            bool rtl = (level & 1) != 0;
            size_t lo = first, hi = first;
            size_t w = v + 1;
            for (; w < n; ++w) {
                auto next = static_cast<size_t>(order[w]);
                bool inOrder = rtl ? lo > 0 && next == lo - 1 : next == hi + 1;
                if (!inOrder || levels[next] != level ||
                    !sameShaping(p[begin + first], p[begin + next])) {
                    break;
                }
                lo = std::min(lo, next);
                hi = std::max(hi, next);
            }
            TextRun r;
            r.width = runWidth(p, begin + lo, begin + hi + 1, rtl, &r.text);
            r.rightToLeft = rtl;
            r.script = p[begin + first].script;
            r.face = p[begin + first].face;
            line.width += r.width;
            line.runs.push_back(std::move(r));
            v = w;
        }
        return line;
    }

    // Lines are as tall as the tallest face used anywhere in the text, so a label's
    // line spacing does not jump when one line holds a fallback face.
    void placeVertically(TextLayout& out) {
        std::vector<bool> used(faces_.size(), false);
        used[0] = true;
        for (const TextLine& line : out.lines) {
            for (const TextRun& r : line.runs) used[static_cast<size_t>(r.face)] = true;
        }
        int ascent = 0;
        for (size_t i = 0; i < faces_.size(); ++i) {
            if (used[i]) ascent = std::max(ascent, TTF_FontAscent(faces_[i].fill));
        }
        int height = 0;
        for (size_t i = 0; i < faces_.size(); ++i) {
            if (!used[i]) continue;
            faces_[i].top = ascent - TTF_FontAscent(faces_[i].fill);
            height = std::max(height, faces_[i].top + TTF_FontHeight(faces_[i].fill));
        }
        int advance = std::max(height, TTF_FontLineSkip(faces_[0].fill));
        for (size_t k = 0; k < out.lines.size(); ++k) {
            out.lines[k].y = static_cast<int>(k) * advance;
        }
        out.ascent = ascent;
        out.lineAdvance = advance;
        out.height =
            out.lines.empty() ? 0 : static_cast<int>(out.lines.size() - 1) * advance + height;
    }

    FontCache& fonts_;
    SystemFonts& system_;
    const TextStyle& style_;
    int size_ = 1;
    std::vector<Face> faces_;
    std::vector<Paragraph> paragraphs_;
    int missing_ = 0;
};

}  // namespace

TextRenderer::TextRenderer() = default;
TextRenderer::~TextRenderer() = default;

TextLayout TextRenderer::layout(const std::string& text, const TextStyle& style) {
    fonts_.trim();
    LayoutPass pass(fonts_, systemFonts_, style);
    if (!pass.openMainFace()) return TextLayout();
    pass.split(text);
    return pass.run();
}

TextImage TextRenderer::render(const std::string& text, const TextStyle& style,
                               TextLayout* layoutOut) {
    fonts_.trim();
    TextImage image;
    LayoutPass pass(fonts_, systemFonts_, style);
    if (!pass.openMainFace()) {
        if (layoutOut != nullptr) *layoutOut = TextLayout();
        return image;
    }
    pass.split(text);
    TextLayout layout = pass.run();
    int outline = std::max(0, style.outlineWidth);
    image.lineCount = static_cast<int>(layout.lines.size());
    if (layout.height > 0) {
        long long width = static_cast<long long>(layout.width) + 2ll * outline;
        long long height = static_cast<long long>(layout.height) + 2ll * outline;
        size_t bytes = 0;
        if (TextImage::sizeFits(width, height, bytes)) {
            image.width = static_cast<int>(width);
            image.height = static_cast<int>(height);
            image.pixels.assign(bytes, 0);
        } else {
            log("text: a %lld x %lld picture is larger than %d pixels a side or %zu MB; not "
                "drawn",
                width, height, TextImage::kMaxSide, TextImage::kMaxBytes >> 20);
        }
    }
    // The stroke font draws only the outline, grown by `outline` on every side, so
    // every stroke goes down first and the fills land on top, shifted by the outline.
    for (int pass2 = outline > 0 ? 0 : 1; pass2 < 2 && !image.empty(); ++pass2) {
        bool stroke = pass2 == 0;
        SDL_Color c = stroke ? style.outlineColor : style.color;
        SDL_Color opaque{c.r, c.g, c.b, 255};
        int shift = stroke ? 0 : outline;
        for (const TextLine& line : layout.lines) {
            for (const TextRun& r : line.runs) {
                const Face& face = pass.face(r.face);
                TTF_Font* font = stroke ? fonts_.font(face.file, pass.size(), outline) : face.fill;
                if (font == nullptr || r.text.empty()) continue;
                prepare(font, r.rightToLeft, r.script);
                SDL_Surface* s = TTF_RenderUTF8_Blended(font, r.text.c_str(), opaque);
                image.blendOver(s, r.x + shift, line.y + face.top + shift, c.a);
                SDL_FreeSurface(s);
            }
        }
    }
    if (layoutOut != nullptr) *layoutOut = std::move(layout);
    return image;
}

}  // namespace engine
