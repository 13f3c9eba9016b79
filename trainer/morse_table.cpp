#include "morse_table.h"

#include <array>

namespace {

using namespace std::string_view_literals;

constexpr std::array<MorseRow, 61> kRows{{
    {"A", ".-"},
    {"B", "-..."},
    {"C", "-.-."},
    {"D", "-.."},
    {"E", "."},
    {"F", "..-."},
    {"G", "--."},
    {"H", "...."},
    {"I\xED\xCD", ".."},
    {"J", ".---"},
    {"K", "-.-"},
    {"L", ".-.."},
    {"M", "--"},
    {"N", "-."},
    {"O\xF3", "---"},
    {"P", ".--."},
    {"Q", "--.-"},
    {"R", ".-."},
    {"S", "..."},
    {"T", "-"},
    {"U\xFA", "..-"},
    {"V", "...-"},
    {"W", ".--"},
    {"X", "-..-"},
    {"Y", "-.--"},
    {"Z", "--.."},
    {"1", ".----"},
    {"2", "..---"},
    {"3", "...--"},
    {"4", "....-"},
    {"5", "....."},
    {"6", "-...."},
    {"7", "--..."},
    {"8", "---.."},
    {"9", "----."},
    {"0", "-----"},
    {" ", ""},
    {".", ".-.-.-"},
    {",", "--..--"},
    {":", "---..."},
    {"?", "..--.."},
    {"'", ".----."},
    {"-", "-....-"},
    {"/", "-..-."},
    {"(", "-.--."},
    {")", "-.--.-"},
    {"\"", ".-..-."},
    {"=", "-...-"},
    {"_", "..--.-"},
    {"%", ".--.-.-."},
    {"\r", ""},
    {";", "-.-.-."},
    {"!", "...-."},
    {"\xA7", "-.-.-"},
    {"+", ".-.-."},
    {"*", "...-.-"},
    {"@", ".--.-."},
    {"\xE1", ".--.-"},
    {"\xE9", "..-.."},
    {"\xF6\xF5", "---."},
    {"\xFC\xFB", "..--"},
}};

// The byte a text byte folds to: ASCII small letters up, the eight accented
// capitals down to their small letters, and í up to Í.
char FoldByte(char byte)
{
    switch (static_cast<unsigned char>(byte)) {
    case 0xC1: return '\xE1';
    case 0xC9: return '\xE9';
    case 0xD3: return '\xF3';
    case 0xD5: return '\xF5';
    case 0xD6: return '\xF6';
    case 0xDA: return '\xFA';
    case 0xDB: return '\xFB';
    case 0xDC: return '\xFC';
    case 0xED: return '\xCD';
    default: break;
    }
    return (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - 'a' + 'A') : byte;
}

}  // namespace

std::span<const MorseRow> MorseTable()
{
    return kRows;
}

const MorseRow* FindMorseRow(const Text& key)
{
    if (key.size() != 1) {
        return nullptr;
    }
    for (const MorseRow& row : kRows) {
        if (row.keys.find(key[0]) != std::string_view::npos) {
            return &row;
        }
    }
    return nullptr;
}

void FoldToKeys(TrainerState& state)
{
    // passKeys has a fixed capacity. A longer text is reported once, at its
    // first byte beyond the capacity; when the user goes on, the pass keys
    // the keys that fit, so passLength is cut to the capacity.
    const bool tooLong = state.passLength > TrainerState::kPassKeyCapacity;
    if (tooLong) {
        state.passLength = TrainerState::kPassKeyCapacity;
    }
    // The earlier pass's keys go first, so two long passes never coexist.
    ReleasePassKeys(state);
    state.passKeys.resize(static_cast<std::size_t>(state.passLength) + 1);
    for (state.passIndex = 1; state.passIndex <= state.passLength; ++state.passIndex) {
        state.passKeys[state.passIndex] = Text(1, FoldByte(state.passText[state.passIndex - 1]));
    }
    if (tooLong) {
        ReportRuntimeError(run_time_error::kSubscriptOutOfRange);
    }
}
