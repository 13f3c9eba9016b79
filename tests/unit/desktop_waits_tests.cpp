// The desktop's waits sleep until a key press or their moment: a press from
// the window's thread ends a wait for a key at once, long before its moment,
// and a timed wait is not cut short by presses.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "desktop_backend.h"
#include "layer.h"

namespace {

constexpr std::int64_t kLongWaitMs = 60'000;
constexpr auto kPressDelay = std::chrono::milliseconds(20);

class DesktopWaitTest : public testing::Test {
protected:
    DesktopWaitTest() { backend_.Attach(layer_); }

    // Presses from another thread, as the window's thread does.
    void PressSoon(bool modifierAlone)
    {
        window_ = std::thread([this, modifierAlone] {
            std::this_thread::sleep_for(kPressDelay);
            modifierAlone ? layer_.keys.PressModifierAlone() : layer_.keys.Press("a");
        });
    }

    ~DesktopWaitTest() override
    {
        if (window_.joinable()) {
            window_.join();
        }
    }

    DesktopBackend backend_{std::future<OpenedAudio>{}};
    Layer layer_{backend_};
    std::thread window_;
};

TEST_F(DesktopWaitTest, APressEndsAWaitForANewPressBeforeItsMoment)
{
    for (const bool modifierAlone : {false, true}) {
        const std::uint64_t before = layer_.keys.Presses();
        const std::int64_t until = backend_.NowMs() + kLongWaitMs;
        PressSoon(modifierAlone);
        backend_.WaitUntil(until, Waiting::ForKeyOrTime, [&] { return layer_.keys.Presses() != before; });
        EXPECT_LT(backend_.NowMs(), until) << (modifierAlone ? "modifier alone" : "key");
        window_.join();
    }
}

TEST_F(DesktopWaitTest, AWaitForAKeyWithoutLimitEndsOnTheKeyNotOnAModifier)
{
    PressSoon(true);
    window_.join();
    PressSoon(false);
    std::optional<std::string> key;
    backend_.WaitUntil(std::nullopt, Waiting::ForKey, [&] {
        key = layer_.keys.Take();
        return key.has_value();
    });
    EXPECT_EQ(key, "a");
    EXPECT_EQ(layer_.keys.Presses(), 2u);
}

TEST_F(DesktopWaitTest, PressesDoNotCutAWaitForTimeShort)
{
    const std::int64_t until = backend_.NowMs() + 60;
    PressSoon(false);
    backend_.WaitUntil(until, Waiting::ForTime, {});
    EXPECT_GE(backend_.NowMs(), until);
}

}  // namespace
