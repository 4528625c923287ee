// The desktop answers: defaults by language, overrides from --platform, checked values.
#include "platform/desktop/DesktopAnswers.h"

#include <set>

#include "engine/headless/LaunchOptions.h"
#include "engine/io/Language.h"
#include "engine/io/Log.h"

namespace {

// Accepts exactly "0" or "1" and writes out only then, so after any other text, such as "true" or
// an empty value, the caller's default still stands. from() ignores the returned flag for that
// reason: the problem entry is the one trace of a refused value.
bool readSwitch(const std::string& key, const std::string& value, bool& out,
                std::vector<std::string>* problems) {
    if (value == "1" || value == "0") {
        out = value == "1";
        return true;
    }
    if (problems) problems->push_back("--platform " + key + "=" + value + ": use 0 or 1");
    return false;
}

}  // namespace

DesktopAnswers DesktopAnswers::from(const std::map<std::string, std::string>& overrides,
                                    const std::string& language,
                                    std::vector<std::string>* problems) {
    // The member initialisers in the header supply the defaults; splash is the one that then
    // depends on the language.
    DesktopAnswers a;
    // The age badge of the splash is a requirement of the Chinese stores only.
    a.splash = language == "zh";
    // The map is walked in key order, so problems come out sorted by key and not in the order of
    // the command line.
    for (const auto& [key, value] : overrides) {
        if (key == "splash") {
            readSwitch(key, value, a.splash, problems);
        } else if (key == "banner") {
            readSwitch(key, value, a.banner, problems);
        } else if (key == "rate") {
            readSwitch(key, value, a.rate, problems);
        } else if (key == "about") {
            readSwitch(key, value, a.about, problems);
        } else if (key == "more") {
            readSwitch(key, value, a.more, problems);
        } else if (key == "age") {
            // Free text with nothing to check; an empty value equals the default.
            a.age = value;
        } else if (key == "reward") {
            if (value == "ok") {
                a.reward = Reward::Ok;
            } else if (value == "fail") {
                a.reward = Reward::Fail;
            } else if (value == "none") {
                a.reward = Reward::None;
            } else if (problems) {
                problems->push_back("--platform reward=" + value + ": use ok, fail or none");
            }
        } else if (key == "exit") {
            if (value == "yes") {
                a.exit = Exit::Yes;
            } else if (value == "no") {
                a.exit = Exit::No;
            } else if (problems) {
                problems->push_back("--platform exit=" + value + ": use yes or no");
            }
        } else if (problems) {
            problems->push_back("--platform " + key +
                                ": unknown key (splash, banner, rate, about, more, age, reward, "
                                "exit)");
        }
    }
    return a;
}

DesktopAnswers DesktopAnswers::current() {
    std::vector<std::string> problems;
    DesktopAnswers a =
        from(engine::LaunchOptions::instance().platform, engine::deviceLanguage(), &problems);
    // current() works everything out again on each call, so the same bad pair turns up every time.
    // The set outlives the calls and holds whole messages: splash=2 is logged once, and splash=3
    // would count as a new problem.
    static std::set<std::string> reported;
    for (const std::string& problem : problems) {
        if (reported.insert(problem).second)
            engine::log("platform: %s; the default answer stays", problem.c_str());
    }
    return a;
}
