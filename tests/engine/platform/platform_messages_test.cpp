/*
 * Sends text messages by object name and method name, then checks who got them, on which thread
 * and in which frame. PingReceiver registers a handler when it wakes and records what arrives; the
 * tests queue messages with Send, run StepFrame to have them delivered, and read the receivers'
 * records and the log. A message without a taker must leave exactly one warning.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/platform/platform_messages.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using engine::PlatformMessages;

// Answers "OnPing" with what it was sent and on which thread.
class PingReceiver : public engine::Behaviour {
public:
    void Awake() override {
        // The handler captures this, so it must not run once the behaviour is gone; the
        // registration is made for *this and is expected to go with it.
        PlatformMessages::Register(*this, "OnPing", [this](const std::string& text) {
            texts.push_back(text);
            onMainThread = engine::MainThreadQueue::IsMainThread();
        });
    }
    std::vector<std::string> texts;
    bool onMainThread = false;
};

class PlatformMessagesTest : public lexiburst::test::EngineTest {};

TEST_F(PlatformMessagesTest, AMessageFromAWorkerReachesTheNamedObjectOnTheMainThreadInTheNextFrame) {
    auto* first = engine::SceneObject::Create("Receiver")->AddComponent<PingReceiver>();
    // Two receivers share one object and both must get the message, so delivery may not stop at
    // the first handler found.
    auto* second = first->sceneObject()->AddComponent<PingReceiver>();
    auto* elsewhere = engine::SceneObject::Create("Other")->AddComponent<PingReceiver>();

    std::thread worker([] { PlatformMessages::Send("Receiver", "OnPing", "id-42"); });
    // Joining first means Send has finished, so the empty list below shows deferred delivery and
    // not a late worker.
    worker.join();
    EXPECT_TRUE(first->texts.empty()) << "delivery waits for the frame loop";

    StepFrame();
    EXPECT_EQ(first->texts, std::vector<std::string>{"id-42"});
    EXPECT_EQ(second->texts, std::vector<std::string>{"id-42"});
    EXPECT_TRUE(first->onMainThread);
    EXPECT_TRUE(elsewhere->texts.empty());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(PlatformMessagesTest, AMessageNobodyAnswersIsLoggedAndDropped) {
    auto* receiver = engine::SceneObject::Create("Receiver")->AddComponent<PingReceiver>();
    auto* gone = engine::SceneObject::Create("Gone")->AddComponent<PingReceiver>();
    engine::Destroy(gone->sceneObject());
    StepFrame();

    // Names match by case, so "receiver" misses the living "Receiver". The last case finds the
    // object but no handler, which has its own warning.
    const struct {
        const char* object;
        const char* method;
        const char* warning;
    } cases[] = {
        {"Nobody", "OnPing", "Message \"OnPing\" dropped: no live object named \"Nobody\""},
        {"receiver", "OnPing", "Message \"OnPing\" dropped: no live object named \"receiver\""},
        {"Gone", "OnPing", "Message \"OnPing\" dropped: no live object named \"Gone\""},
        {"Receiver", "OnPong", "Message \"OnPong\" dropped: the object \"Receiver\" has no behaviour answering it"},
    };
    for (const auto& c : cases) {
        log().Clear();
        PlatformMessages::Send(c.object, c.method, "x");
        StepFrame();
        EXPECT_EQ(log().Messages(LogLevel::Warning), std::vector<std::string>{c.warning}) << c.object << "." << c.method;
    }
    EXPECT_TRUE(receiver->texts.empty());
    EXPECT_EQ(PlatformMessages::RegistrationCount(), 1u) << "the destroyed receiver's registration is pruned";
}

}  // namespace
