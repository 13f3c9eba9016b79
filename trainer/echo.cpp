#include "echo.h"

#include "esc_check.h"

#include <array>
#include <string_view>


namespace {

struct ScreenForm {
    std::string_view from;
    std::string_view to;
};

// The tokens stay as the log wrote them; a bare sign would only still stand
// here when the log step was skipped, and gets its token all the same.
constexpr std::array<ScreenForm, 12> kScreenForms{{
    {"*", "[SK]"},
    {"!", "[SN]"},
    {"\xA7", "[COM]"},
    {"\xD6", "O"},
    {"\xD3", "O"},
    {"\xD5", "O"},
    {"\xDC", "U"},
    {"\xDA", "U"},
    {"\xDB", "U"},
    {"\xC1", "A"},
    {"\xC9", "E"},
    {"\xCD", "I"},
}};

// Mode J's sign for every character but a space or a line break: ».
constexpr std::string_view kSign = "\xAF";

void ToScreenForm(Text& entry)
{
    for (const ScreenForm& form : kScreenForms) {
        if (entry == form.from) {
            entry = form.to;
            return;
        }
    }
}

Text ShownForm(const TrainerState& state, const Text& entry)
{
    if (state.echoMode == "J" && entry != " " && entry != "\r") {
        return Text(kSign);
    }
    return entry;
}

}  // namespace

bool EchoCharacter(TrainerState& state)
{
    if (EscPressed()) {
        return true;
    }
    SetTextColor(kYellow);
    Text& entry = state.passKeys[state.passIndex];
    ToScreenForm(entry);
    PrintText(ShownForm(state, entry));
    if (state.passIndex == state.passLength) {
        PrintText("", LineEnd::Yes);
    }
    if (EscPressed()) {
        return true;
    }
    SetTextColor(kLightGrey);
    return false;
}
