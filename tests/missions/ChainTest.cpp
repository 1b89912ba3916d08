// The links that only shape a chain: fork, counter, wait and message.
#include "engine/scene/Reflection.h"
#include "missions/chain/CounterTrigger.h"
#include "missions/chain/ForkTrigger.h"
#include "missions/chain/SendMessageAction.h"
#include "missions/chain/WaitAction.h"
#include "tests/support/WorldFixture.h"

using namespace game;

namespace {

/// The end of a chain: counts and records what reached it.
class ChainEnd : public ProtoMissionTrigger {
public:
    // Counts chain calls only; Receive writes to heard but leaves this number alone.
    int calls = 0;
    // Chain calls and messages share one list, so a test can check the order in which the two
    // kinds arrived.
    std::vector<std::string> heard;
    void MakeAction() override {
        ++calls;
        heard.push_back(object().name);
    }
    void Receive(int value) { heard.push_back("int " + std::to_string(value)); }
};

class Chain : public testing_support::WorldTest {
protected:
    // Makes a new object on each call, so asking twice for the same name gives two separate links.
    template <class T>
    T* Link(const std::string& name) {
        return world().CreateObject(name)->AddComponent<T>();
    }
};

}  // namespace

// Receive is registered because the message test reaches it by name; MakeAction comes in through
// the base class pointer.
COMPONENT(ChainEnd, ProtoMissionTrigger) { MESSAGE(Receive); }

TEST_F(Chain, CounterFiresFromTheNeededCallOn) {
    struct Case {
        int needCalls;
        std::vector<int> callsAfterEach;
    } cases[] = {{1, {1, 2, 3}}, {0, {1, 2, 3}}, {2, {0, 1, 2}}, {3, {0, 0, 1, 2}}};
    // Fresh links for each case keep the counts apart. With needCalls 2 the counts go 0, 1, 2: the
    // first call is swallowed, the second fires and so does the third. A needCalls of 0 behaves
    // like 1.
    for (auto& c : cases) {
        auto* counter = Link<CounterTrigger>("counter");
        auto* end = Link<ChainEnd>("end");
        counter->needCalls = c.needCalls;
        counter->activateMissionTrigger = end;
        for (size_t i = 0; i < c.callsAfterEach.size(); ++i) {
            counter->MakeAction();
            EXPECT_EQ(end->calls, c.callsAfterEach[i]) << "needCalls " << c.needCalls << " call " << i + 1;
        }
    }
}

TEST_F(Chain, WaitRestartsOnASecondCallAndFiresOnce) {
    auto* wait = Link<WaitAction>("wait");
    auto* end = Link<ChainEnd>("end");
    wait->waitSeconds = 1;
    wait->activateMissionTrigger = end;
    wait->MakeAction();
    Frames(30, 0.02f);  // 0.6 s
    wait->MakeAction();
    // This is 1.5 s after the first call, so without the restart the link would already have
    // fired.
    Frames(45, 0.02f);  // 0.9 s after the second call
    EXPECT_EQ(end->calls, 0);
    Frames(10, 0.02f);
    EXPECT_EQ(end->calls, 1);
    Frames(100, 0.02f);
    EXPECT_EQ(end->calls, 1);
}

TEST_F(Chain, ForkCallsEveryLinkInOrderWithinTheCall) {
    auto* fork = Link<ForkTrigger>("fork");
    auto* end = Link<ChainEnd>("first");
    auto* second = world().CreateObject("second");
    second->AddComponent<ChainEnd>();
    second->SetActive(false);  // a direct call still reaches an inactive link
    // The null entry must be passed over. No frame runs between MakeAction and the checks, so the
    // calls have to happen inside it.
    fork->activateMissionTrigger = {end, second->GetComponent<ChainEnd>(), nullptr};
    fork->MakeAction();
    EXPECT_EQ(end->heard, (std::vector<std::string>{"first"}));
    EXPECT_EQ(second->GetComponent<ChainEnd>()->calls, 1);
}

TEST_F(Chain, SendMessageChainsFirstThenSendsRoundedToEven) {
    auto* send = Link<SendMessageAction>("send");
    auto* target = Link<ChainEnd>("target");
    send->receiverName = "target";
    send->message = "Receive";
    send->parameter = sendP::intNum;
    send->activateMissionTrigger = target;
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. Rounding up would give 3 and 4,
    // cutting off 2 and 3, so the pair tells the three apart.
    for (float value : {2.5f, 3.5f}) {
        send->digitalValue = value;
        send->MakeAction();
    }
    EXPECT_EQ(target->heard, (std::vector<std::string>{"target", "int 2", "target", "int 4"}));
    auto* lost = Link<SendMessageAction>("lost");
    lost->receiverName = "nobody";
    lost->MakeAction();  // logs at information level only
    EXPECT_TRUE(errors.empty());
}
