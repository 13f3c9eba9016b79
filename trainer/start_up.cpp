#include "start_up.h"

#include "program_title.h"

namespace {

constexpr int kFontPixelHeight = 16;

void SetIcon()
{
    const int image = LoadImageFile("qx7rvicon.bmp", kImageMode32Bit);
    if (image < -1) {
        SetWindowIcon(image);
        ReleaseImage(image);
    }
}

// A missing font file leaves the built-in font; a present one that cannot
// be loaded is reported by the layer, and the built-in font stays.
void SetFont()
{
    if (FileExists("Cousine-Regular.ttf") == -1) {
        SetScreenFont(LoadFont("Cousine-Regular.ttf", kFontPixelHeight, "MONOSPACE"));
    }
}

void SetDefaults(TrainerState& state)
{
    state.toneHz = 800;
    state.wpm = 8;
    state.beaconSeconds = 5;
    state.echoMode = Text("J");
}

}  // namespace

void StartTrainer(TrainerState& state)
{
    SetWindowTitle(Text(kProgramTitle));
    StartupSignal();
    SelectTextScreen();
    PlaceWindow(40, 30);
    SetTextGrid(120, 55);
    SetIcon();
    SetFont();
    SetDefaults(state);
    SetTextColor(kLightGrey);
}

// K: dash, dot, dash; its element rests and its last rest are all short.
void StartupSignal()
{
    PlayTone(kSignalHz, kSignalLongTicks);
    PlayTone(kRestFrequency, kSignalShortTicks);
    PlayTone(kSignalHz, kSignalShortTicks);
    PlayTone(kRestFrequency, kSignalShortTicks);
    PlayTone(kSignalHz, kSignalLongTicks);
    PlayTone(kRestFrequency, kSignalShortTicks);
}

TrainerScreen RestartTrainer(TrainerState& state)
{
    ResetProgramState(state);
    CloseAllFiles();
    StartTrainer(state);
    return TrainerScreen::MainMenu;
}

void EndTrainer(TrainerState& state, double finalRestTicks, double waitSeconds)
{
    ResetProgramState(state);
    CloseAllFiles();
    SignOffSignal(finalRestTicks);
    DelaySeconds(waitSeconds);
    EndProgram();
}

// S, one more short rest, then K ending on the caller's last rest.
void SignOffSignal(double finalRestTicks)
{
    for (int dot = 0; dot < 3; ++dot) {
        PlayTone(kSignalHz, kSignalShortTicks);
        PlayTone(kRestFrequency, kSignalShortTicks);
    }
    PlayTone(kRestFrequency, kSignalShortTicks);
    PlayTone(kSignalHz, kSignalLongTicks);
    PlayTone(kRestFrequency, kSignalShortTicks);
    PlayTone(kSignalHz, kSignalShortTicks);
    PlayTone(kRestFrequency, kSignalShortTicks);
    PlayTone(kSignalHz, kSignalLongTicks);
    PlayTone(kRestFrequency, finalRestTicks);
}
