// The trainer's start-up, restart and both endings, with their signals.
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "test_bitmap.h"
#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerFixture;
using trainer_test::kLightGrey;
using PieceList = std::vector<std::pair<double, double>>;

// Two thirds of a tick, the short length in both signals.
constexpr double kShort = 0.6666666666666666;

// Two long tones with a short one between them, each followed by a short rest.
const PieceList kStartupSignal = {{800, 2}, {0, kShort}, {800, kShort}, {0, kShort}, {800, 2}, {0, kShort}};

// Three short tones, then one extra short rest, then long, short, long. The last rest is set by
// the caller.
PieceList SignOff(double finalRest)
{
    return {{800, kShort}, {0, kShort}, {800, kShort}, {0, kShort}, {800, kShort}, {0, kShort}, {0, kShort},
            {800, 2},      {0, kShort}, {800, kShort}, {0, kShort}, {800, 2},      {0, finalRest}};
}

class StartUpTest : public TrainerFixture {
protected:
    // These are the state and window a start or restart leaves. A dashTicks of 0 shows that no
    // speed has been chosen yet, and the empty texts and mode key show that nothing has been
    // picked.
    void ExpectStartedAfresh()
    {
        EXPECT_EQ(machine().Title(), "Kopzenit - Oktat\xF3 - Beacon program v1.01/2015 by QX7RV");
        // The window is placed at 40, 30.
        EXPECT_EQ(machine().WindowPlace(), std::make_optional(std::make_pair(40, 30)));
        EXPECT_EQ(layer().grid.Columns(), 120);
        EXPECT_EQ(layer().grid.Rows(), 55);
        EXPECT_EQ(layer().grid.Foreground(), kLightGrey);
        const TrainerState& s = state();
        EXPECT_EQ(s.toneHz, 800);
        EXPECT_EQ(s.wpm, 8);
        EXPECT_EQ(s.beaconSeconds, 5);
        EXPECT_EQ(s.echoMode, "J");
        EXPECT_EQ(s.dashTicks, 0);
        EXPECT_EQ(s.sendMode, 0);
        EXPECT_EQ(s.selection, 0);
        EXPECT_TRUE(s.sendText.empty());
        EXPECT_TRUE(s.beaconText.empty());
        EXPECT_TRUE(s.passText.empty());
        EXPECT_TRUE(s.modeKey.empty());
    }

    void PutFile(const char* name, const Text& bytes)
    {
        // The file is written in binary so that its bytes reach the disk unchanged.
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
};

TEST_F(StartUpTest, WithoutIconAndFontFilesStartsSilentlyInTheBuiltInFont)
{
    Run([&] { StartTrainer(state()); });
    ExpectStartedAfresh();
    EXPECT_EQ(Pieces(), kStartupSignal);
    EXPECT_EQ(machine().IconsSet(), 0);
    EXPECT_EQ(layer().screenFont, FontBank::kBuiltIn);
    EXPECT_TRUE(machine().ErrorBoxes().empty());
    // The clock stays at 0: the start-up signal is queued without holding the start-up.
    EXPECT_EQ(machine().NowMs(), 0);
}

TEST_F(StartUpTest, TheFontFileBesideTheProgramBecomesTheScreenFont)
{
    // This copies a system font into the test folder, so the test needs that font installed on the
    // machine.
    std::filesystem::copy_file("/usr/share/fonts/truetype/croscore/Cousine-Regular.ttf",
                               folder() / "Cousine-Regular.ttf");
    Run([&] { StartTrainer(state()); });
    EXPECT_NE(layer().screenFont, FontBank::kBuiltIn);
    EXPECT_TRUE(machine().ErrorBoxes().empty());
}

TEST_F(StartUpTest, AFontFileThatCannotBeLoadedIsReportedOnceThenTheBuiltInFontStays)
{
    PutFile("Cousine-Regular.ttf", "not a font");
    Run([&] { StartTrainer(state()); });
    ASSERT_EQ(machine().ErrorBoxes().size(), 1u);
    // One report for the bad font file, with code 258. Start-up then goes on in the built-in font.
    EXPECT_EQ(machine().ErrorBoxes()[0].code, 258);
    EXPECT_EQ(machine().ErrorBoxes()[0].message, "Invalid handle");
    EXPECT_EQ(layer().screenFont, FontBank::kBuiltIn);
    ExpectStartedAfresh();
}

TEST_F(StartUpTest, AnIconFileBesideTheProgramIsSetAndReleased)
{
    const std::string bitmap = test_bitmap::SmallBmp(std::string("\xFF\x00\x00", 3));
    PutFile("qx7rvicon.bmp", bitmap);
    Run([&] { StartTrainer(state()); });
    const std::optional<Image> loaded = DecodeImage(bitmap);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(machine().Icons().size(), 1u);
    // The icon must carry the decoded image that its handle named when the icon was set.
    ASSERT_TRUE(machine().Icons()[0].has_value()) << "the handle named no image when the icon was set";
    EXPECT_EQ(machine().Icons()[0]->width, loaded->width);
    EXPECT_EQ(machine().Icons()[0]->height, loaded->height);
    EXPECT_EQ(machine().Icons()[0]->rgba, loaded->rgba);
    // The image handle -2 is gone from the layer once the icon has been set.
    EXPECT_EQ(layer().images.Find(-2), nullptr);   // released after setting
    EXPECT_TRUE(machine().ErrorBoxes().empty());
}

// Title, signal, text screen, place, grid, icon, font: the text screen is
// seen on a restart, where the grid is sized in the built-in font again
// before the font file is loaded anew.
TEST_F(StartUpTest, StartAndRestartTakeTheirStepsInOrder)
{
    PutFile("qx7rvicon.bmp", test_bitmap::SmallBmp(std::string("\xFF\x00\x00", 3)));
    std::filesystem::copy_file("/usr/share/fonts/truetype/croscore/Cousine-Regular.ttf",
                               folder() / "Cousine-Regular.ttf");
    Run([&] {
        StartTrainer(state());
        RestartTrainer(state());
    });
    // The grid is sized twice, first in the built-in font and again after the font file loads. The
    // icon comes between these two sizings.
    const std::vector<Text> start = {"title", "tone", "tone", "tone", "tone", "tone", "tone", "place 40 30",
                                     "grid 120x55, built-in font", "icon 2x2", "grid 120x55, loaded font"};
    std::vector<Text> twice = start;
    twice.insert(twice.end(), start.begin(), start.end());
    EXPECT_EQ(machine().Calls(), twice);
}

TEST_F(StartUpTest, AnIconFileThatCannotBeDecodedIsPassedOver)
{
    // This file begins like a bitmap but cannot be decoded. Start-up sets no icon and reports
    // nothing.
    PutFile("qx7rvicon.bmp", "BM not really");
    Run([&] { StartTrainer(state()); });
    EXPECT_EQ(machine().IconsSet(), 0);
    EXPECT_TRUE(machine().ErrorBoxes().empty());
}

TEST_F(StartUpTest, RestartForgetsTheRunAndStartsAgain)
{
    // The state is filled with values unlike the defaults, so that the restart has something to
    // clear.
    PrepareBeaconPass("CQ", 20, 60);
    state().beaconText = "TEST";
    state().toneHz = 700;
    state().echoMode = "B";
    state().passKeys.assign(8, "X");
    std::optional<TrainerScreen> next;
    Run([&] {
        StartTrainer(state());
        // Moving the window shows that the restart places it back at 40, 30.
        PlaceWindow(300, 200);
        next = RestartTrainer(state());
    });
    EXPECT_EQ(next, TrainerScreen::MainMenu);
    ExpectStartedAfresh();
    EXPECT_TRUE(state().passKeys.empty());
    // The restart frees the storage of the pass keys as well as emptying them.
    EXPECT_EQ(state().passKeys.capacity(), 0u);
    PieceList twice = kStartupSignal;
    twice.insert(twice.end(), kStartupSignal.begin(), kStartupSignal.end());
    // Both the start and the restart play the start-up signal.
    EXPECT_EQ(Pieces(), twice);
}

struct EndingCase {
    const char* name;
    // The length of the sign-off's last rest.
    double finalRest;
    // The hold after the sign-off, in seconds.
    double waitSeconds;
};

class EndingTest : public StartUpTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, SignsOffWaitsAndEndsWithExitCodeZero)
{
    const EndingCase& c = GetParam();
    PrepareTextPass("CQ", 12);
    std::optional<int> exitCode = Run([&] { EndTrainer(state(), c.finalRest, c.waitSeconds); });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Pieces(), SignOff(c.finalRest));
    // every piece is short, so the wait is all that passes
    const std::int64_t waitMs = static_cast<std::int64_t>(c.waitSeconds * 1000);
    // Every tone is queued at time 0, so the clock advances only by the wait, with under 10 ms to
    // spare.
    EXPECT_EQ(machine().Tones().back().atMs, 0);
    EXPECT_GE(machine().NowMs(), waitMs);
    EXPECT_LT(machine().NowMs(), waitMs + 10);
    // After the ending the tone is 0 and the pass text is empty.
    EXPECT_EQ(state().toneHz, 0);
    EXPECT_TRUE(state().passText.empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest,
                         ::testing::Values(EndingCase{"ExitFromTheMainMenu", 2, 2},
                                           EndingCase{"QuitFromThePostSendMenu", kShort, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, EndingClosesTheLogLeftOpen)
{
    PrepareTextPass("E", 60);
    Run([&] {
        // The log is opened on file 1 just before ending, so EndTrainer finds it still open.
        AppendOpen("dodadorur.log", 1);
        EndTrainer(state(), 2, 2);
    });
    EXPECT_FALSE(layer().files.IsOpen(1));
}

}  // namespace
