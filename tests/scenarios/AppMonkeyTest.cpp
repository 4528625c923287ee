// The whole app under a seeded monkey: 20 virtual minutes of random taps, swipes and back keys
// from the first screen on, for several seeds and platform answers. It must end normally (the
// sanitizer runs abort on any report) and leave a settings file that still loads.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "tests/scenarios/AppFixture.h"

namespace {

constexpr double kVirtualSeconds = 20 * 60;

// Taps anywhere, swipes of any length and direction, the back key now and then, and pauses
// long enough for the splash, the lottery and the result display to play out.
std::string monkeyScript(uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> x(0, 750), y(0, 1334), unit(0, 1);
    std::ostringstream out;
    out.precision(1);
    out << std::fixed;
    double elapsed = 0;
    while (elapsed < kVirtualSeconds) {
        const double pick = unit(rng);
        if (pick < 0.70) {
            out << "tap " << x(rng) << ' ' << y(rng) << '\n';
        } else if (pick < 0.85) {
            double px = x(rng), py = y(rng);
            const double dx = (unit(rng) - 0.5) * 800, dy = (unit(rng) - 0.5) * 300;
            out << "down " << px << ' ' << py << '\n';
            for (int step = 0; step < 4; ++step) {
                px += dx / 4;
                py += dy / 4;
                out << "move " << px << ' ' << py << "\nwait 0.02\n";
            }
            out << "up " << px << ' ' << py << '\n';
        } else {
            out << "key back\n";
        }
        const double pause = unit(rng) < 0.05 ? 3 + 3 * unit(rng) : 0.05 + 1.2 * unit(rng);
        out << "wait " << pause << '\n';
        elapsed += pause;
    }
    return out.str();
}

class AppMonkeyTest : public AppFixture {};

TEST_F(AppMonkeyTest, TwentyVirtualMinutesOfRandomInputEndNormallyAndLeaveLoadableSettings) {
    struct Case {
        uint32_t seed;
        const char* options;
    };
    const Case cases[] = {
        {11, "--lang en --platform splash=1,exit=no"},
        {12, "--lang zh --platform splash=0,exit=no,rate=1,about=1,more=1,reward=fail"},
        {13, "--lang ar --platform splash=0,exit=no,reward=none"},
        {14, "--lang ru --platform splash=0,exit=no,banner=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        ASSERT_EQ(std::system(("rm -rf '" + dir + "/data'").c_str()), 0);
        std::string err;
        ASSERT_EQ(runApp(monkeyScript(c.seed), err, c.options), 0) << err;
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
        const std::string path = dir + "/data/settings.plist";
        EXPECT_FALSE(engine::FileUtils::instance().exists(path + ".corrupt"));
        engine::ValueMap stored;
        ASSERT_TRUE(engine::readPropertyList(path, stored));
        ASSERT_TRUE(stored.count("isHavaSaveFileXml_tessel"));
        EXPECT_EQ(stored.at("isHavaSaveFileXml_tessel").asInteger(), 1);
    }
}

}  // namespace
