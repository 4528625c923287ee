// The advertisement state's notification rules: who is told, when, how often, and what a
// listener sees when it is told.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "kit/ZonAdManager.h"

namespace {

// A screen stand-in: counts code-3 calls and may act on them like the game screen does.
class Recorder : public engine::Ref, public ZonDataChangeListener {
  public:
    // The caller owns the first reference.
    static Recorder* create() { return new Recorder(); }
    void dataChangedHandle(int type) override {
        // Recorded before the callback runs, so the call is counted even when onChange unregisters
        // this listener.
        types.push_back(type);
        if (onChange) onChange();
    }
    std::vector<int> types;
    std::function<void()> onChange;
};

class ZonAdManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { ZonAdManager::releaseInstance(); }
    // The manager goes first and drops its references to the recorders; the loop then gives up the
    // fixture's own.
    void TearDown() override {
        ZonAdManager::releaseInstance();
        for (Recorder* r : _owned) r->release();
    }
    // The fixture keeps the first reference until TearDown, so a test reads a count of 1 as held
    // by nobody else and must not release the recorder itself.
    Recorder* recorder() {
        _owned.push_back(Recorder::create());
        return _owned.back();
    }
    ZonAdManager* ads() { return ZonAdManager::getInstance(); }

  private:
    std::vector<Recorder*> _owned;
};

TEST_F(ZonAdManagerTest, RegisteringTellsAtOnceAndRetainsUntilRemoved) {
    Recorder* r = recorder();
    ads()->addAListener(r);
    EXPECT_EQ(r->types, std::vector<int>({3}));
    // One reference is the fixture's and one the manager's.
    EXPECT_EQ(r->getReferenceCount(), 2);

    ads()->removeAListener(r);
    EXPECT_EQ(r->getReferenceCount(), 1);
    ads()->dataChanged();
    // Still the single call from registration: the dataChanged() after the removal didn't reach
    // it.
    EXPECT_EQ(r->types.size(), 1u);
}

TEST_F(ZonAdManagerTest, ListenersHearChangesInRegistrationOrderAndTwiceWhenAddedTwice) {
    std::vector<char> order;
    Recorder* a = recorder();
    Recorder* b = recorder();
    a->onChange = [&] { order.push_back('a'); };
    b->onChange = [&] { order.push_back('b'); };
    ads()->addAListener(a);
    ads()->addAListener(b);
    ads()->addAListener(a);
    // Registering has already called each listener, so those entries are dropped and the next
    // check sees one round of dataChanged().
    order.clear();

    ads()->dataChanged();
    EXPECT_EQ(order, std::vector<char>({'a', 'b', 'a'}));

    // Removing takes out the first entry only.
    ads()->removeAListener(a);
    order.clear();
    ads()->dataChanged();
    // The list a, b, a lost its front entry; had the last one gone instead, this would read a, b.
    EXPECT_EQ(order, std::vector<char>({'b', 'a'}));
}

TEST_F(ZonAdManagerTest, RemovingAStrangerChangesNothing) {
    Recorder* member = recorder();
    Recorder* stranger = recorder();
    ads()->addAListener(member);
    ads()->removeAListener(stranger);
    ads()->removeAListener(nullptr);
    // The manager took no reference to the stranger, so it must not release one either.
    EXPECT_EQ(stranger->getReferenceCount(), 1);
    EXPECT_EQ(ads()->listenerCount(), 1u);
    ads()->dataChanged();
    EXPECT_EQ(member->types.size(), 2u);
}

// Which call tells the listeners, starting from the fresh state (all false, result 0, tag 0).
TEST_F(ZonAdManagerTest, EachCallNotifiesOnlyWhenItShould) {
    // The expected count leaves out the call that registering itself makes.
    struct Case {
        const char* what;
        std::function<void(ZonAdManager*)> call;
        size_t notifications;
    };
    // The ready flags tell on a change of value, so true twice counts 1 and on then off counts 2.
    // A reward result tells even when it repeats, so two failures count 2. Collecting the reward
    // or setting the tag tells nobody.
    const std::vector<Case> cases = {
        {"reward ready true", [](ZonAdManager* m) { m->setRewardAdReady(true); }, 1},
        {"reward ready true twice",
         [](ZonAdManager* m) {
             m->setRewardAdReady(true);
             m->setRewardAdReady(true);
         },
         1},
        {"reward ready false (unchanged)", [](ZonAdManager* m) { m->setRewardAdReady(false); }, 0},
        {"reward ready on, off",
         [](ZonAdManager* m) {
             m->setRewardAdReady(true);
             m->setRewardAdReady(false);
         },
         2},
        {"interstitial true twice",
         [](ZonAdManager* m) {
             m->setInterstitialAdReady(true);
             m->setInterstitialAdReady(true);
         },
         1},
        {"interstitial false (unchanged)",
         [](ZonAdManager* m) { m->setInterstitialAdReady(false); }, 0},
        {"reward failed twice",
         [](ZonAdManager* m) {
             m->rewardHandle(false);
             m->rewardHandle(false);
         },
         2},
        {"reward earned", [](ZonAdManager* m) { m->rewardHandle(true); }, 1},
        {"reward collected", [](ZonAdManager* m) { m->rewardRecieved(); }, 0},
        {"tag set", [](ZonAdManager* m) { m->setRewardTag(18); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A ready flag left on by the case before would turn a change into a repeat and spoil the
        // count, so each case gets a new manager.
        ZonAdManager::releaseInstance();
        Recorder* r = recorder();
        ads()->addAListener(r);
        c.call(ads());
        // Takes off the call from registration: "reward ready on, off" records 3 calls, and 3 - 1
        // gives the expected 2.
        EXPECT_EQ(r->types.size() - 1, c.notifications);
    }
}

TEST_F(ZonAdManagerTest, RewardResultFollowsTheEntryPointsAndCollection) {
    ZonAdManager* m = ads();
    m->setRewardTag(18);
    m->rewardHandle(false);
    EXPECT_EQ(m->getRewardResult(), -1);
    m->rewardHandle(true);
    EXPECT_EQ(m->getRewardResult(), 1);
    m->rewardRecieved();
    EXPECT_EQ(m->getRewardResult(), 0);
    EXPECT_EQ(m->getRewardTag(), 18);  // collecting keeps the tag
    m->setInterstitialAdReady(true);
    m->setRewardAdReady(true);
    EXPECT_TRUE(m->getIsInterstitialAdReady());
    EXPECT_TRUE(m->getIsRewardAdReady());
}

// The game screen's way: a reward that arrived with nobody listening is collected when the
// screen registers, because registering tells it at once.
TEST_F(ZonAdManagerTest, APendingRewardIsCollectedOnRegistration) {
    int credited = 0;
    Recorder* screen = recorder();
    screen->onChange = [&] {
        ZonAdManager* m = ZonAdManager::getInstance();
        if (m->getRewardResult() == 1 && m->getRewardTag() == 18) {
            ++credited;
            // Puts the result back to 0, so the condition above fails on the next call and the
            // same reward isn't credited twice.
            m->rewardRecieved();
        }
    };
    ads()->setRewardTag(18);
    ads()->rewardHandle(true);
    ads()->addAListener(screen);
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(ads()->getRewardResult(), 0);
    ads()->dataChanged();
    EXPECT_EQ(credited, 1);
}

// A listener that removes itself while being told must not break the walk or die under it.
TEST_F(ZonAdManagerTest, AListenerMayUnregisterWhileBeingTold) {
    Recorder* a = recorder();
    Recorder* b = recorder();
    ads()->addAListener(a);
    ads()->addAListener(b);
    // Set after both registrations, because registering calls onChange at once and the removal has
    // to happen inside the dataChanged() walk.
    a->onChange = [&] { ZonAdManager::getInstance()->removeAListener(a); };
    ads()->dataChanged();
    // One call from registration and one from the walk; b would have 1 if the removal ahead of it
    // made the walk skip an entry.
    EXPECT_EQ(b->types.size(), 2u);
    EXPECT_EQ(a->getReferenceCount(), 1);
    EXPECT_EQ(ads()->listenerCount(), 1u);
}

TEST_F(ZonAdManagerTest, ReleasingTheSingletonReleasesListenersAndStartsFresh) {
    Recorder* r = recorder();
    ads()->addAListener(r);
    ads()->addAListener(r);
    ads()->rewardHandle(true);
    // One reference from the fixture and one for each of the two entries, since a listener added
    // twice is retained twice.
    EXPECT_EQ(r->getReferenceCount(), 3);
    ZonAdManager::releaseInstance();
    EXPECT_EQ(r->getReferenceCount(), 1);
    // ads() makes a new manager here, so the result 1 set above must be gone.
    EXPECT_EQ(ads()->getRewardResult(), 0);
    EXPECT_EQ(ads()->listenerCount(), 0u);
}

}  // namespace
