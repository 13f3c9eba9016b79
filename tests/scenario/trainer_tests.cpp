// Whole journeys through the trainer on the headless backend, from the
// start-up to the end of the process: the screens the user meets on the way
// (taken whenever the trainer waits for a key), the sound, the send log and
// the exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "trainer.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;
using trainer_test::kEnter;
using trainer_test::kEsc;
using trainer_test::Count;
using trainer_test::kYellow;

constexpr int kMenuKeyColumn = 104;   // where the post-send menu waits


Text RowOf(const TextGrid& screen, int row)
{
    Text text;
    for (int column = 1; column <= screen.Columns(); ++column) {
        text += static_cast<char>(screen.At(row, column).byte);
    }
    return text;
}

Text StatusRow(const Text& mode, const Text& text, const Text& echo, int wpm, int hz, int seconds)
{
    return Text(19, ' ') + "STATUSZ:    Mode: " + mode + "  Text: " + text + "  Screen: " + echo + "  WPM= " +
           std::to_string(wpm) + "   f= " + std::to_string(hz) + " Hz  Bc ido= " + std::to_string(seconds) +
           " sec";
}

class JourneyTest : public TrainerFixture {
protected:
    JourneyTest()
    {
        machine().OnSleep([this](Layer& layer, Waiting why) {
            if (why == Waiting::ForKey && layer.grid.Version() != lastVersion_) {
                lastVersion_ = layer.grid.Version();
                screens_.push_back(layer.grid);
            }
        });
    }

    void Press(std::initializer_list<Text> keys)
    {
        for (const Text& key : keys) {
            machine().KeyWhenWaiting(key);
        }
    }

    void Type(const Text& bytes) { machine().TypeWhenWaiting(bytes); }

    // The screens on which the post-send menu waited for its key, in order.
    std::vector<TextGrid> MenuScreens() const
    {
        std::vector<TextGrid> menus;
        for (const TextGrid& screen : screens_) {
            if (screen.CursorColumn() == kMenuKeyColumn) {
                menus.push_back(screen);
            }
        }
        return menus;
    }

    // How often the main menu waited for its key on a newly drawn screen.
    int MainMenuVisits() const
    {
        int visits = 0;
        for (const TextGrid& screen : screens_) {
            visits += screen.CursorRow() == 8 && screen.CursorColumn() == 66 ? 1 : 0;
        }
        return visits;
    }

    // The status row of the status screen shown last.
    Text LastStatusRow() const
    {
        const std::vector<TextGrid> menus = MenuScreens();
        return menus.empty() ? Text() : RowOf(menus.back(), 7);
    }

    int TonesAt(double frequency)
    {
        int count = 0;
        for (const ToneRecord& tone : machine().Tones()) {
            count += tone.frequency == frequency ? 1 : 0;
        }
        return count;
    }

    // How often the start-up signal, the letter K with its closing short
    // rest, was queued.
    int StartUpSignals()
    {
        const std::vector<std::pair<double, double>> signal = {
            {800, 2}, {0, kShortTicks}, {800, kShortTicks}, {0, kShortTicks}, {800, 2}, {0, kShortTicks}};
        const std::vector<std::pair<double, double>> pieces = Pieces();
        int count = 0;
        for (auto at = pieces.begin(); at + signal.size() <= pieces.end(); ++at) {
            count += std::equal(signal.begin(), signal.end(), at) ? 1 : 0;
        }
        return count;
    }

    static constexpr double kShortTicks = 0.6666666666666666;

private:
    std::vector<TextGrid> screens_;
    std::uint64_t lastVersion_ = 0;
};

TEST_F(JourneyTest, TextModeWithAClipboardTextThenQuit)
{
    machine().SetClipboard("CQ DE\r\nQX7RV");
    Press({"t", "v", kEnter, "1", "2", "t", "x", "k"});

    EXPECT_EQ(Run(RunTrainer), 0);

    const std::vector<TextGrid> menus = MenuScreens();
    ASSERT_EQ(menus.size(), 1u);
    const TextGrid& screen = menus.front();
    EXPECT_EQ(RowOf(screen, 8).substr(44, 25), "Mode valasztas: TEXT MODE");
    EXPECT_EQ(RowOf(screen, 11).substr(0, 64), "Leadando szoveg [V]agolaprol, [F]ajlbol masolva: VAGOLAP_txt OK!");
    EXPECT_EQ(RowOf(screen, 13).substr(0, 26), "Beacon szoveg beirasa:    ");
    EXPECT_EQ(RowOf(screen, 15).substr(0, 51), "Adas sebessege WPM (PARIS) 04-15 (max 60):  12  WPM");
    EXPECT_EQ(RowOf(screen, 17).substr(0, 53), "Szoveg valasztas: [R]eset, [T]ext, [B]eacon) TEXT_txt");
    EXPECT_EQ(RowOf(screen, screen.CursorRow()).substr(16, 22), "[ENTER]  Ismetel  -- [");

    const Text log = LogBytes();
    EXPECT_EQ(Count(log, "-- Mode:T Text:T Screen:J WPM= 12   f= 800 Hz  Bc id\xF5= 5 sec"), 1);
    EXPECT_EQ(Count(log, "Closed at "), 1);
    // C Q D E and Q X 7 R V: 32 tones besides the three of the start-up
    // signal and the six of the sign-off.
    EXPECT_EQ(TonesAt(800), 3 + 32 + 6);
    EXPECT_EQ(machine().Tones().back().ticks, 0.6666666666666666);
    EXPECT_EQ(machine().NowMs() - machine().Tones().back().atMs, 1500);
    EXPECT_TRUE(machine().Commands().empty());
}

TEST_F(JourneyTest, BeaconModeTwoPassesThenEscAndTheStatusScreen)
{
    // Typed text, empty beacon text, a period of 2 s, 20 WPM, the text.
    Press({"b", kEnter});
    Type("VVV\r\r2\r20");
    Press({"t", "x"});
    // The first pass makes ten key checks (one before its log, three for each
    // character); Esc comes at the echo of the second pass's second V.
    machine().KeyBeforeKeyCheck(15, kEsc);
    Press({kEsc, "K"});

    EXPECT_EQ(Run(RunTrainer), 0);

    const Text log = LogBytes();
    EXPECT_EQ(Count(log, "-- Mode:B Text:T Screen:J WPM= 20   f= 800 Hz  Bc id\xF5= 2 sec"), 2);
    EXPECT_EQ(Count(log, "Closed at "), 1);
    EXPECT_EQ(Count(log, "Megszakitva"), 1);
    EXPECT_EQ(LastStatusRow(), StatusRow("B", "T", "J", 20, 800, 2) + Text(26, ' '));
}

TEST_F(JourneyTest, OptionsFromBothMenus)
{
    machine().SetClipboard("EE");
    Press({"o", "4", "5", "0", "b"});
    Press({"t", "v", kEnter, "1", "5", "t", "x"});
    Press({"O", kEnter, kEnter, kEnter, kEnter, kEnter, kEsc, "k"});

    EXPECT_EQ(Run(RunTrainer), 0);

    EXPECT_EQ(MainMenuVisits(), 2);
    const std::vector<TextGrid> menus = MenuScreens();
    ASSERT_EQ(menus.size(), 4u);
    // Echo as letters after the main menu's options: the pass shows "EE".
    EXPECT_EQ(RowOf(menus[0], 19).substr(0, 3), "EE ");
    EXPECT_EQ(menus[0].At(19, 1).foreground, kYellow);
    EXPECT_EQ(TonesAt(450), 2);
    const Text log = LogBytes();
    EXPECT_EQ(Count(log, "Screen:B WPM= 15   f= 450 Hz"), 1);
    EXPECT_EQ(Count(log, "Screen:J WPM= 15   f= 800 Hz"), 1);
    EXPECT_EQ(LastStatusRow(), StatusRow("T", "T", "J", 15, 800, 5) + Text(26, ' '));
}

TEST_F(JourneyTest, RestartsFromTheSelectionAndThePostSendMenuBringBackTheDefaults)
{
    // Options and a beacon period, then restart at the text selection.
    Press({"o", "4", "5", "0", "b", "b", kEnter});
    Type("E\r\r9\r12");
    Press({"r"});
    // Text mode after the restart, the status screen, restart again, exit.
    Press({"t", kEnter});
    Type("E\r\r12");
    Press({"t", "x", kEsc, "r", "e"});

    EXPECT_EQ(Run(RunTrainer), 0);

    EXPECT_EQ(MainMenuVisits(), 4);
    EXPECT_EQ(LastStatusRow(), StatusRow("T", "T", "J", 12, 800, 5) + Text(26, ' '));
    EXPECT_EQ(Count(LogBytes(), "Closed at "), 1);
    EXPECT_EQ(machine().WindowPlace(), (std::pair{40, 30}));
    EXPECT_EQ(StartUpSignals(), 3);
    EXPECT_EQ(TonesAt(450), 0);
    const std::vector<ToneRecord>& tones = machine().Tones();
    EXPECT_EQ(tones.back().ticks, 2);
    EXPECT_EQ(machine().NowMs() - tones.back().atMs, 2000);
}

TEST_F(JourneyTest, EscEndingTheWaitAfterTheSelectionCancelsThePassBeforeItsLog)
{
    machine().SetClipboard("PARIS");
    Press({"T", "V", kEnter, "2", "0", "T", kEsc, "K"});

    EXPECT_EQ(Run(RunTrainer), 0);

    EXPECT_FALSE(std::filesystem::exists(folder() / "dodadorur.log"));
    EXPECT_EQ(MenuScreens().size(), 1u);
    EXPECT_EQ(TonesAt(800), 3 + 6);
}

TEST_F(JourneyTest, ExitStraightFromTheMainMenu)
{
    Press({"E"});

    EXPECT_EQ(Run(RunTrainer), 0);

    EXPECT_EQ(MainMenuVisits(), 1);
    EXPECT_EQ(machine().Tones().size(), 6u + 13u);
    EXPECT_EQ(StartUpSignals(), 1);
    EXPECT_EQ(RowText(12), Text(50, ' ') + "73! de QX7RV" + Text(58, ' '));
}

}  // namespace
