// Text rendering for labels: wrapping, line breaks, outline size, system-font choice
// per language, and right-to-left Arabic runs. Uses the fonts of the Debian packages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/text/CharClass.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "tests/engine/HeadlessDrivers.h"
#include "tests/engine/io/LogCapture.h"

namespace engine {
namespace {

// These tests feed short strings to one shared TextRenderer and check what comes back: layout()
// gives lines made of positioned runs, render() gives a TextImage and, when asked, the layout
// behind it. Most expected sizes come from the wrap limit or from a second call to the same
// renderer instead of fixed pixel numbers, so they don't depend on exact font metrics. A line's
// runs are stored left to right as drawn, while the text inside a run stays in reading order, and
// the direction tests rest on that difference. Pixels are examined where geometry alone can't
// prove the result.
const char* const kLatin = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const char* const kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// A .ttc file holds several faces, so the path alone doesn't choose one. The Chinese strings here
// use index 2 and the Korean one uses index 1.
const long kCjkChinese = 2;
const char* const kArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";

// A limit of 0 turns wrapping off, so only a newline in the text starts a new line. A positive
// limit is the width of the box in pixels.
TextStyle styleFor(const char* font, long index = 0, int limit = 0) {
    TextStyle s;
    s.fontPath = font;
    s.faceIndex = index;
    s.pointSize = 24;
    s.widthLimit = limit;
    return s;
}

// Joins the runs in drawing order, which is also the reading order only while the line runs left
// to right. Its callers pass lines without Arabic, so don't use it to compare mixed-direction text
// with its source.
std::string lineText(const TextLine& line) {
    std::string out;
    for (const TextRun& r : line.runs) out += r.text;
    return out;
}

// Looks at columns x0 up to but not including x1, over the full height. An alpha of 1 already
// counts, so the faint edge of a smoothed glyph is ink too. Callers keep x1 within the image
// width.
bool anyInk(const TextImage& image, int x0, int x1) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (image.alphaAt(x, y) > 0) return true;
        }
    }
    return false;
}

class TextRendererTest : public ::testing::Test {
  protected:
    static TextRenderer& renderer() {
        // Built on the first call and kept until the process ends, so what it has loaded carries
        // over from one test to the next. A test must not count on a fresh renderer.
        static TextRenderer r;
        return r;
    }
};

TEST_F(TextRendererTest, WrapsWithinTheLimitAndKeepsEveryCharacter) {
    struct Case {
        const char* name;
        const char* font;
        long index;
        std::string text;
        int limit;
    };
    // The limits force both kinds of break. The English sentence can break at its spaces, but a
    // single long word at 100 px has none, so it must be split inside the word to satisfy the
    // width check below.
    const Case cases[] = {
        {"words", kLatin, 0, "The quick brown fox jumps over the lazy dog", 150},
        {"cjk without spaces", kCjk, kCjkChinese, "五子棋是一种两人对弈的纯策略型棋类游戏", 120},
        {"overlong word", kLatin, 0, "Supercalifragilisticexpialidocious", 100},
        {"word then overlong word", kLatin, 0, "Hi Pneumonoultramicroscopic", 90},
        {"indented overlong word", kLatin, 0, "  Pneumonoultramicroscopic", 90},
        {"korean at spaces", kCjk, 1, "오목은 두 사람이 하는 게임입니다", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style = styleFor(c.font, c.index, c.limit);
        TextLayout layout;
        TextImage image = renderer().render(c.text, style, &layout);
        // A case that fitted on one line would pass the checks below without testing a break, so
        // it stops here.
        ASSERT_GT(layout.lines.size(), 1u);
        // The image is as wide as the limit even when the longest line is shorter, because the
        // limit sets the box and not just the break points.
        EXPECT_EQ(image.width, c.limit);
        EXPECT_EQ(image.height, layout.height);
        EXPECT_EQ(layout.missingGlyphs, 0);
        std::string joined;
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.width, c.limit) << lineText(line);
            EXPECT_GT(line.width, 0);
            std::string t = lineText(line);
            // front() and back() need a non-empty string, so this has to stop the test before they
            // run.
            ASSERT_FALSE(t.empty());
            // The indented case relies on this too: its two leading spaces must not remain at the
            // start of the first line.
            EXPECT_NE(t.front(), ' ');
            EXPECT_NE(t.back(), ' ');
            joined += t;
        }
        // Breaks lose nothing but the spaces they replace.
        std::string expected = c.text;
        // Spaces inside a line survive and those at a break don't, so they are taken out of both
        // strings before comparing. What is left must match in order, which catches a lost,
        // doubled or swapped character.
        expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
        joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
        EXPECT_EQ(joined, expected);
    }
}

TEST_F(TextRendererTest, LinesNeverStartWithClosingPunctuation) {
    TextStyle style = styleFor(kCjk, kCjkChinese);
    const std::string text =
        "黑白双方轮流落子，先连成五子者获胜。棋盘上有一百六十九个交叉点，下满为和。";
    // Measured while the style has no limit yet, this is the width of one full-width character and
    // serves as the unit for the limits below.
    int one = renderer().layout("一", style).width;
    // Try every width from 3 to 12 characters, so each comma lands at a line end once.
    for (int chars = 3; chars <= 12; ++chars) {
        // The extra half character leaves room for exactly that many characters and no more. If
        // one were 24 px wide, 3 characters would give a limit of 84: three take 72, a fourth
        // would need 96.
        style.widthLimit = one * chars + one / 2;
        TextLayout layout = renderer().layout(text, style);
        for (const TextLine& line : layout.lines) {
            // Decoding first matters because these characters take several bytes in UTF-8, and the
            // rule applies to whole code points.
            uint32_t first = Utf8::decode(lineText(line)).front();
            EXPECT_FALSE(CharClass::noBreakBefore(first)) << chars << ": " << lineText(line);
            // Keeping punctuation off the line start by letting it hang past the edge would fail
            // here, so an earlier character has to move down with it.
            EXPECT_LE(line.width, style.widthLimit);
        }
    }
}

TEST_F(TextRendererTest, HeightGrowsWithLines) {
    TextStyle style = styleFor(kLatin);
    struct Case {
        std::string text;
        int limit;
        size_t lines;
    };
    // An empty line between two newlines counts as a line, so "one\n\nthree" has three. The last
    // case reaches four through wrapping alone, one word to a line.
    const Case cases[] = {
        {"one", 0, 1},
        {"one\ntwo", 0, 2},
        {"one\n\nthree", 0, 3},
        {"one two three four", 0, 1},
        {"one two three four", 60, 4},
    };
    int previousHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        style.widthLimit = c.limit;
        TextLayout layout;
        TextImage image = renderer().render(c.text, style, &layout);
        ASSERT_EQ(layout.lines.size(), c.lines);
        EXPECT_EQ(image.lineCount, static_cast<int>(c.lines));
        EXPECT_EQ(image.height, layout.height);
        // Each line but the last adds one lineAdvance, and the last adds the height of a single
        // line. Three lines therefore take two advances plus the height of "one".
        EXPECT_EQ(layout.height, static_cast<int>(c.lines - 1) * layout.lineAdvance +
                                     renderer().layout("one", style).height);
        // This compares with the case just before, so the order of the table matters: a case of
        // several lines must have more lines than its predecessor. The single-line case in fourth
        // place is skipped and resets the height for the last one.
        if (c.lines > 1) {
            EXPECT_GT(image.height, previousHeight);
        }
        previousHeight = image.height;
    }
    EXPECT_TRUE(renderer().render("", style).empty());
}

TEST_F(TextRendererTest, OutlineGrowsEachSideByItsWidth) {
    // Covers both a free line and a wrapped box. The outline is added outside the limit, so a box
    // of 80 with an outline of 4 comes out 88 wide.
    for (int limit : {0, 80}) {
        TextStyle style = styleFor(kLatin, 0, limit);
        style.color = SDL_Color{255, 0, 0, 255};
        style.outlineColor = SDL_Color{0, 0, 255, 255};
        TextImage plain = renderer().render("Tessel wins", style);
        ASSERT_FALSE(plain.empty());
        for (int n : {1, 2, 4}) {
            SCOPED_TRACE(n);
            style.outlineWidth = n;
            TextImage outlined = renderer().render("Tessel wins", style);
            EXPECT_EQ(outlined.width, plain.width + 2 * n);
            EXPECT_EQ(outlined.height, plain.height + 2 * n);
            // The stroke must not use up wrapping room, or a thicker outline would change the line
            // breaks.
            EXPECT_EQ(outlined.lineCount, plain.lineCount);
            // Both colours show: the fill on top, the stroke around it.
            int red = 0, blue = 0;
            // Four bytes make a pixel: red at offset 0, blue at 2 and alpha at 3. Pixels with
            // alpha below 200 are skipped, since smoothed edges would blur the count.
            for (size_t i = 0; i < outlined.pixels.size(); i += 4) {
                if (outlined.pixels[i + 3] < 200) continue;
                if (outlined.pixels[i] > 200 && outlined.pixels[i + 2] < 50) ++red;
                if (outlined.pixels[i + 2] > 200 && outlined.pixels[i] < 50) ++blue;
            }
            EXPECT_GT(red, 20);
            EXPECT_GT(blue, 20);
        }
        style.outlineWidth = 0;
    }
}

TEST_F(TextRendererTest, SystemFontCoversEachLanguage) {
    struct Case {
        const char* lang;
        const char* text;
        uint32_t probe;
    };
    // Each probe is a character from its own sentence that suits the language. The Russian one is
    // ё, which lies outside the contiguous block of the other lowercase letters, а to я.
    const Case cases[] = {
        {"zh", "五子棋，黑棋先行", 0x68CB},          // 棋
        {"ja", "五目並べ、くろのばん", 0x306E},      // の
        {"ko", "오목 게임, 흑이 먼저", 0xD751},      // 흑
        {"ru", "Пять в ряд, чёрные ходят", 0x0451},  // ё
        {"ar", "خمسة في صف", 0x062E},                // خ
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        FontFace face = renderer().systemFonts().faceForLanguage(c.lang);
        ASSERT_FALSE(face.empty());
        TTF_Font* font = renderer().fonts().font(face, 20, 0);
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c.probe)) << face.path;
        TextStyle style;
        // No font path is set, so the language alone decides which face is used.
        style.language = c.lang;
        style.pointSize = 20;
        TextLayout layout;
        TextImage image = renderer().render(c.text, style, &layout);
        EXPECT_FALSE(image.empty());
        EXPECT_EQ(layout.missingGlyphs, 0);
        // The chosen face shows the whole sentence by itself.
        for (const TextLine& line : layout.lines) {
            // A run's face is an index into layout.faces, where 0 is the first choice.
            // missingGlyphs would stay 0 even if another face had filled a gap, so this is the
            // stricter check.
            for (const TextRun& r : line.runs) EXPECT_EQ(r.face, 0) << r.text;
        }
    }
}

TEST_F(TextRendererTest, MissingGlyphsComeFromOtherFaces) {
    TextStyle style = styleFor(kLatin);
    TextLayout layout = renderer().layout("Score 五子棋 Ж خمسة", style);
    EXPECT_EQ(layout.missingGlyphs, 0);
    // Only a lower bound, because which other faces step in depends on the installed fonts, and
    // one of them may cover several scripts.
    EXPECT_GE(layout.faces.size(), 2u);
    // A face is listed as its path, "#" and its index, and the style's own face comes first.
    EXPECT_EQ(layout.faces[0], std::string(kLatin) + "#0");

    // A font file that cannot be opened is not fatal: the system face draws the text.
    style.fontPath = "/nonexistent/fonts/font_fzcyt.ttf";
    // Capture has to start before render(), which is where the failed file is reported, and it
    // ends before the checks so their own output isn't swallowed.
    testing::internal::CaptureStderr();
    TextImage image = renderer().render("OK", style);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(image.empty());
    EXPECT_NE(log.find("font_fzcyt.ttf"), std::string::npos);
}

TEST_F(TextRendererTest, ArabicIsShapedAndReadsFromTheRight) {
    TextStyle style = styleFor(kArabic);
    const std::string word = "مرحبا";
    TextLayout layout;
    TextImage image = renderer().render(word, style, &layout);
    ASSERT_FALSE(image.empty());
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.lines[0].rightToLeft);
    EXPECT_TRUE(layout.lines[0].runs[0].rightToLeft);
    EXPECT_TRUE(anyInk(image, 0, image.width));
    // Joined letters take their connecting forms, which differ from the letters
    // drawn one by one.
    int isolated = 0;
    // Laying out one letter per call gives it no neighbours to join, so the sum is the width of
    // the word in standalone forms. An equal width for the whole word would suggest that shaping
    // didn't happen.
    for (uint32_t cp : Utf8::decode(word)) {
        std::string one;
        Utf8::append(one, cp);
        isolated += renderer().layout(one, style).width;
    }
    EXPECT_NE(layout.width, isolated);

    // In a wide label an Arabic line sits at the right edge, its reading start.
    style.widthLimit = 400;
    image = renderer().render("مرحبا بالعالم", style, &layout);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    // The last run is the rightmost, so its end must meet the limit exactly.
    EXPECT_EQ(line.runs.back().x + line.runs.back().width, 400);
    // Checks the drawing as well as the reported positions: the left half is blank and the last
    // 100 columns have ink.
    EXPECT_FALSE(anyInk(image, 0, 200));
    EXPECT_TRUE(anyInk(image, 300, 400));

    // Wrapped Arabic keeps every line right-aligned.
    style.widthLimit = 120;
    layout = renderer().layout("مرحبا بالعالم مرحبا بالعالم", style);
    ASSERT_GT(layout.lines.size(), 1u);
    for (const TextLine& l : layout.lines) {
        EXPECT_EQ(l.runs.back().x + l.runs.back().width, 120);
    }
}

TEST_F(TextRendererTest, MixedDirectionsOrderRunsByParagraph) {
    struct Case {
        const char* text;
        bool rtl;
        std::vector<std::string> visual;  // run texts, left to right, spaces trimmed
    };
    // The first letter with a direction sets the paragraph. "مرحبا ABC" starts in Arabic, so its
    // first word goes to the right end and ABC is listed first; with the words swapped the
    // paragraph is left to right, yet ABC is again leftmost.
    const Case cases[] = {
        {"مرحبا ABC", true, {"ABC", "مرحبا"}},
        {"ABC مرحبا", false, {"ABC", "مرحبا"}},
        {"العدد 123", true, {"123", "العدد"}},
        {"ABC مرحبا بالعالم DEF", false, {"ABC", "مرحبا بالعالم", "DEF"}},
        {"مرحبا ABC DEF بالعالم", true, {"بالعالم", "ABC DEF", "مرحبا"}},
        {"مرحبا 123 ABC", true, {"ABC", "123", "مرحبا"}},
        {"ABC 123 مرحبا", false, {"ABC 123", "مرحبا"}},
    };
    TextStyle style = styleFor(kLatin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout layout = renderer().layout(c.text, style);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(layout.lines[0].rightToLeft, c.rtl);
        EXPECT_EQ(layout.missingGlyphs, 0);
        std::vector<std::string> visual;
        int x = 0;
        for (const TextRun& r : layout.lines[0].runs) {
            // Without a width limit the runs start at 0 and touch each other, in right-to-left
            // lines as well, so a gap or an overlap shows up here.
            EXPECT_EQ(r.x, x);
            x += r.width;
            std::string t = r.text;
            while (!t.empty() && t.front() == ' ') t.erase(0, 1);
            while (!t.empty() && t.back() == ' ') t.pop_back();
            // A run of nothing but spaces is dropped, so the test doesn't care which run a space
            // between words belongs to.
            if (!t.empty()) visual.push_back(t);
        }
        EXPECT_EQ(visual, c.visual);
    }
}

// Visual order by the Unicode bidirectional algorithm: numbers with their separators stay
// whole and read left to right, numbers after Arabic belong to it, brackets pair, marks set
// the paragraph's direction. Each run is one shaping call, so a number split into runs
// loses its kerning even where it still reads right.
TEST_F(TextRendererTest, BidirectionalTextTakesTheAlgorithmsVisualOrder) {
    struct Case {
        const char* name;
        const char* text;
        bool rtl;
        // Pieces left to right, spaces trimmed: neighbouring runs of one direction joined in
        // their reading order, so the faces a machine falls back to do not matter.
        std::vector<std::string> visual;
    };
    // The bracket cases show that context decides. In "مرحبا ABC (DEF)" the pair holds Latin and
    // follows Latin, so it stays in the Latin piece. In "مرحبا (ABC) بالعالم" it follows Arabic
    // and takes the paragraph's direction, so "(" ends the rightmost piece and ")" begins the
    // leftmost.
    const Case cases[] = {
        {"version in Arabic", "الإصدار 1.2.3", true, {"1.2.3", "الإصدار"}},
        {"Arabic-Indic digits", "العدد ١٢٣", true, {"١٢٣", "العدد"}},
        {"time in Arabic", "الوقت 12:30", true, {"12:30", "الوقت"}},
        {"decimal in Latin", "SIL Open Font License 1.1", false, {"SIL Open Font License 1.1"}},
        {"clock", "00:30", false, {"00:30"}},
        {"Latin with digits in Arabic", "مرحبا, ABC-12 DEF!", true, {"!", "ABC-12 DEF", "مرحبا,"}},
        {"Latin word and number in Arabic",
         "شاهد 3 من Tessel",
         true,
         {"Tessel", "من", "3", "شاهد"}},
        {"number after Arabic in Latin", "ABC مرحبا 12", false, {"ABC 12", "مرحبا"}},
        {"brackets around Latin in Arabic", "مرحبا ABC (DEF)", true, {"ABC (DEF)", "مرحبا"}},
        {"brackets around Arabic in Arabic",
         "مرحبا (ABC) بالعالم",
         true,
         {") بالعالم", "ABC", "مرحبا ("}},
        {"right-to-left mark first", "\u200FABC", true, {"ABC", "\u200F"}},
    };
    TextStyle style = styleFor(kLatin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout layout = renderer().layout(c.text, style);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(layout.lines[0].rightToLeft, c.rtl);
        EXPECT_EQ(layout.missingGlyphs, 0);
        std::vector<std::pair<std::string, bool>> pieces;
        int x = 0;
        for (const TextRun& r : layout.lines[0].runs) {
            EXPECT_EQ(r.x, x);
            x += r.width;
            if (!pieces.empty() && pieces.back().second == r.rightToLeft) {
                std::string& t = pieces.back().first;
                // Going left to right, a later right-to-left run is read before the one already
                // held, so it is put in front. Appending it would reverse the phrase whenever a
                // change of face split it.
                t = r.rightToLeft ? r.text + t : t + r.text;
            } else {
                pieces.emplace_back(r.text, r.rightToLeft);
            }
        }
        std::vector<std::string> visual;
        // The reference makes the trimming work on the stored piece itself. The right-to-left mark
        // isn't a space, so it survives as a piece of its own.
        for (auto& [t, rtl] : pieces) {
            while (!t.empty() && t.front() == ' ') t.erase(0, 1);
            while (!t.empty() && t.back() == ' ') t.pop_back();
            if (!t.empty()) visual.push_back(t);
        }
        EXPECT_EQ(visual, c.visual);
    }
}

// However deep the embeddings and however the levels fall, the runs of a line hold every
// character of the text exactly once, each run one level in reading order.
TEST_F(TextRendererTest, EveryCharacterLandsInExactlyOneRunWhateverTheLevels) {
    std::string deep, brackets;
    // Even steps open a left-to-right embedding and odd ones a right-to-left embedding. None is
    // closed, so the nesting only deepens.
    for (int i = 0; i < 130; ++i) deep += i % 2 ? "\u202Bب" : "\u202Aa";  // past the depth limit
    // The algorithm tracks at most 63 open brackets, so 70 overrun it, and the letters after them
    // alternate in direction.
    for (int i = 0; i < 70; ++i) brackets += i % 2 ? "(ب" : "(a";
    for (int i = 0; i < 70; ++i) brackets += ")";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"nested embeddings", deep},
        {"more bracket pairs than are paired", brackets},
        {"isolates left open and closed unopened", "\u2067مرحبا ABC\u2069\u2069 1\u2066x"},
        {"overrides", "\u202EABC\u202C مرحبا \u202Dبالعالم\u202C"},
        {"combining marks in both directions", "قصيرًا ABC̀ 12\u0301 مَرحَبا"},
        {"numbers and separators", "-1.5% +2,000 ١٢:٣٠ مرحبا 3/4 $5"},
    };
    TextStyle style = styleFor(kLatin);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout layout = renderer().layout(c.text, style);
        ASSERT_EQ(layout.lines.size(), 1u);
        // The invisible direction controls are part of the expected characters, so runs must keep
        // them even though they draw nothing.
        std::vector<uint32_t> expected = Utf8::decode(c.text), got;
        for (const TextRun& r : layout.lines[0].runs) {
            EXPECT_FALSE(r.text.empty());
            for (uint32_t cp : Utf8::decode(r.text)) got.push_back(cp);
        }
        // Runs come in drawing order and the text in reading order, so both are sorted. That finds
        // missing and repeated characters but says nothing about their order, which the tests
        // above cover.
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
    }
}

// A bracket in a right-to-left run is drawn mirrored, once: "(" after a right-to-left mark
// shows the same pixels as ")" on its own.
TEST_F(TextRendererTest, BracketsInRightToLeftRunsAreMirroredOnce) {
    TextStyle style = styleFor(kArabic);
    TextImage open = renderer().render("(", style);
    TextImage close = renderer().render(")", style);
    TextImage mirrored = renderer().render("\u200F(", style);
    ASSERT_FALSE(mirrored.empty());
    // Without this the comparison below would prove nothing, since equal glyphs would match
    // whether mirrored or not. Mirroring twice would give the "(" picture again and fail.
    EXPECT_NE(open.pixels, close.pixels);
    // Equal widths also mean that the mark takes up no room.
    EXPECT_EQ(mirrored.width, close.width);
    EXPECT_EQ(mirrored.pixels, close.pixels);
}

TEST_F(TextRendererTest, APictureBeyondTheLimitIsRefusedNotAllocated) {
    // The size can go wrong through the box, the text or the outline. The newline case makes 2001
    // lines, because the "x" after the last break is a line too.
    const struct {
        const char* name;
        std::string text;
        int limit;
        int outline;
    } cases[] = {
        {"a box wider than any texture", "wide", TextImage::kMaxSide + 1, 0},
        {"an enormous box", "wide", 2000000000, 0},
        {"a line longer than any texture", std::string(3000, 'W'), 0, 0},
        {"more lines than any texture is tall", std::string(2000, '\n') + "x", 0, 0},
        {"an outline past the limit", "x", 0, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style = styleFor(kLatin, 0, c.limit);
        style.outlineWidth = c.outline;
        // Created anew for each case and before render(), so the last captured line belongs to
        // this case.
        LogCapture log;
        TextImage image = renderer().render(c.text, style);
        EXPECT_TRUE(image.empty());
        EXPECT_TRUE(image.pixels.empty());
        // back() needs at least one entry, so a refusal without a message must stop the test here.
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines.back().find("not drawn"), std::string::npos) << log.lines.back();
    }
    // At the limit itself the picture is made.
    TextImage widest = renderer().render("edge", styleFor(kLatin, 0, TextImage::kMaxSide));
    EXPECT_EQ(widest.width, TextImage::kMaxSide);
}

TEST(TextImage, SizesAreCheckedWithoutOverflow) {
    // The sides must be checked before they are multiplied. 16384 x 65536 x 4 is 2^32, which would
    // wrap to 0 in 32 bits, and 2^40 x 2^40 is 2^80, too large even for long long. Zero and
    // negative sides are refused as well.
    const struct {
        long long width, height;
        bool fits;
    } cases[] = {
        {1, 1, true},
        {TextImage::kMaxSide, 2048, true},  // exactly the byte limit
        {TextImage::kMaxSide, 2049, false},
        {TextImage::kMaxSide + 1, 1, false},
        {16384, 65536, false},  // 4 GiB: past an int and past the limit
        {0, 10, false},
        {-5, 10, false},
        {1ll << 40, 1ll << 40, false},
    };
    for (const auto& c : cases) {
        size_t bytes = 0;
        EXPECT_EQ(TextImage::sizeFits(c.width, c.height, bytes), c.fits)
            << c.width << "x" << c.height;
        // The byte count is compared only for sizes that fit, because working out the product here
        // for the largest refused case would itself overflow.
        if (c.fits) {
            EXPECT_EQ(bytes, static_cast<size_t>(c.width * c.height * 4));
        }
    }
}

}  // namespace
}  // namespace engine
