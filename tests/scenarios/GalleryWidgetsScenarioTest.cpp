// The gallery's label and widget pages under a script: menu, toggle, radio and paged-view
// rules seen through the dumps, the sounds they asked for, and a screenshot of the widget
// page compared with the reference within a tolerance.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

void collect(const Json& node, const std::string& type, std::vector<const Json*>& out) {
    if (node["type"].text == type) out.push_back(&node);
    for (const Json& child : node["children"].items) collect(child, type, out);
}

int soundRequests(const Json& doc, const std::string& path) {
    int n = 0;
    for (const Json& e : doc["events"].items)
        if (e["kind"].text == "sound" && e["call"].text == "playEffect" &&
            e["args"][0].text == path)
            ++n;
    return n;
}

// Pixels whose colour differs by more than `threshold` in any channel.
long differingPixels(SDL_Surface* a, SDL_Surface* b, int threshold) {
    long n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + 4 * x;
            const Uint8* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch + 4 * x;
            for (int c = 0; c < 4; ++c)
                if (std::abs(p[c] - q[c]) > threshold) {
                    ++n;
                    break;
                }
        }
    return n;
}

SDL_Surface* loadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

class GalleryWidgetsScenarioTest : public ScenarioFixture {};

TEST_F(GalleryWidgetsScenarioTest, WidgetRulesSoundsAndTheScreenshot) {
    // At the design size, so the shot is one pixel per design unit.
    std::string err;
    ASSERT_EQ(runGallery(std::string(SCENARIO_DIR) + "/gallery_widgets.txt", err,
                         "--window 750x1334 ", "LANGUAGE=en "),
              0)
        << err;

    // The label page: the wrapped text keeps its width and grows to several lines.
    Json labels = dump("labels.json");
    EXPECT_EQ(labels["scene"].kind, Json::Kind::Object);
    const Json* title = findBy(labels["scene"], "name", "page title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["text"].text, "Labels");
    const Json* wrapped = findBy(labels["scene"], "name", "wrapped");
    ASSERT_NE(wrapped, nullptr);
    EXPECT_NEAR((*wrapped)["box"][2].number, 600, 0.5);
    EXPECT_GT((*wrapped)["box"][3].number, 3 * 30);
    for (const char* name : {"system zh", "system en", "system ru", "system ar", "ttf outline"}) {
        const Json* label = findBy(labels["scene"], "name", name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GT((*label)["box"][2].number, 100) << name;
    }
    const Json* clock = findBy(labels["scene"], "name", "clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ((*clock)["text"].text, "00:00");

    // A tap on a button's text is a tap on the button, and it sounds.
    Json play = dump("play.json");
    EXPECT_EQ((*findBy(play["scene"], "name", "status"))["text"].text, "Play tapped 1");
    EXPECT_EQ(soundRequests(play, "sound/effect_button.wav"), 1);

    // A disabled button and a press dragged off its button do nothing, and say nothing.
    Json disabled = dump("disabled.json");
    EXPECT_EQ((*findBy(disabled["scene"], "name", "disabled"))["enabled"].flag, false);
    EXPECT_EQ((*findBy(disabled["scene"], "name", "status"))["text"].text, "Play tapped 1");
    EXPECT_EQ(soundRequests(disabled, "sound/effect_button.wav"), 0);
    Json dragged = dump("dragged.json");
    EXPECT_EQ((*findBy(dragged["scene"], "name", "status"))["text"].text, "Play tapped 1");
    EXPECT_EQ(soundRequests(dragged, "sound/effect_button.wav"), 0);

    // The toggle has moved on when its callback speaks.
    Json toggled = dump("toggled.json");
    EXPECT_EQ((*findBy(toggled["scene"], "name", "sound toggle"))["selectedIndex"].number, 1);
    EXPECT_EQ((*findBy(toggled["scene"], "name", "status"))["text"].text, "Sound switched off");

    // Two taps on the same option: one selection, one sound.
    Json radio = dump("radio.json");
    std::vector<const Json*> buttons;
    collect(radio["scene"], "RadioButton", buttons);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE((*buttons[0])["selected"].flag);
    EXPECT_FALSE((*buttons[1])["selected"].flag);
    EXPECT_TRUE((*buttons[2])["selected"].flag);
    EXPECT_EQ((*findBy(radio["scene"], "name", "status"))["text"].text, "Level: Senior");
    EXPECT_EQ(soundRequests(radio, "sound/effect_button.wav"), 1);

    // The swipe turned the small paged view, whose event rewrote the page line.
    Json last = dump("final.json");
    EXPECT_NE(findBy(last["scene"], "text", "page 2 of 3"), nullptr);
    EXPECT_EQ((*findBy(last["scene"], "name", "inner pages"))["page"].number, 1);
    EXPECT_EQ((*findBy(last["scene"], "name", "gallery pages"))["page"].number, 2);

    // The shot against the reference: font hinting and edge pixels may move a little.
    std::string shot = dir + "/widgets.png";
    std::string reference = std::string(SCENARIO_DIR) + "/ref/gallery_widgets.png";
    if (const char* update = std::getenv("TESSEL_UPDATE_REFERENCE"); update && *update == '1') {
        std::ifstream from(shot, std::ios::binary);
        std::ofstream to(reference, std::ios::binary | std::ios::trunc);
        to << from.rdbuf();
        GTEST_SKIP() << "reference rewritten: " << reference;
    }
    SDL_Surface* got = loadRgba(shot);
    SDL_Surface* want = loadRgba(reference);
    ASSERT_NE(got, nullptr) << shot;
    ASSERT_NE(want, nullptr) << reference;
    ASSERT_EQ(got->w, want->w);
    ASSERT_EQ(got->h, want->h);
    // At most one pixel in a thousand may differ by more than an eighth of the range.
    long differing = differingPixels(got, want, 32);
    EXPECT_LE(differing, static_cast<long>(got->w) * got->h / 1000)
        << differing << " pixels differ from " << reference;
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
}

}  // namespace
