/*
 * Checks how SDL key events become key-buffer keys. For a key-down, MapKeyDown gives one of four
 * results: a one-byte control code, a two-byte extended key (NUL then a scan code), nothing when
 * the character will arrive as a text-input event instead, or ModifierAlone for a bare modifier
 * key. MapTextInput turns UTF-8 text into one code page 1250 byte per character.
 */
#include <gtest/gtest.h>

#include <string>

#include "key_mapping.h"

namespace {

using Kind = KeyDownResult::Kind;

// name becomes the gtest name through the lambda at the end of the instantiation, so each name
// must be unique and a valid identifier.
struct KeyCase {
    const char* name;
    SDL_Keycode key;
    std::uint16_t modifiers;
    KeyDownResult expected;
};

// A one-byte key, e.g. Byte(13) is the single byte 13.
KeyDownResult Byte(int byte)
{
    return {Kind::Key, std::string(1, static_cast<char>(byte))};
}

// The initializer-list constructor keeps the leading NUL, so Extended(72) is the two bytes 0 and
// 72.
KeyDownResult Extended(int scanCode)
{
    return {Kind::Key, std::string{'\0', static_cast<char>(scanCode)}};
}

// A value-initialized result: expected where a key-down must yield no key at all.
const KeyDownResult kNothing{};
const KeyDownResult kModifier{Kind::ModifierAlone, {}};

class KeyDown : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDown, MapsToTheKeyBuffersKey)
{
    // Compares whole results, kind and bytes together.
    EXPECT_EQ(MapKeyDown(GetParam().key, GetParam().modifiers), GetParam().expected);
}

// Ctrl with a letter gives its alphabet position (a gives 1, z gives 26). Ctrl with Alt counts as
// AltGr and gives nothing, as do plain or shifted letters and space, because text input supplies
// them. Keypad keys give navigation codes only without NumLock (KP_7 gives 71, like Home). F11 and
// F12 do not follow F1 to F10's run of 59 to 68. Lock keys map the same whether their lock is on
// or off.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, KeyDown,
    testing::Values(
        KeyCase{"Enter", SDLK_RETURN, KMOD_NONE, Byte(13)},
        KeyCase{"KeypadEnter", SDLK_KP_ENTER, KMOD_NUM, Byte(13)},
        KeyCase{"Esc", SDLK_ESCAPE, KMOD_NONE, Byte(27)},
        KeyCase{"Backspace", SDLK_BACKSPACE, KMOD_NONE, Byte(8)},
        KeyCase{"Tab", SDLK_TAB, KMOD_NONE, Byte(9)},
        KeyCase{"CtrlA", SDLK_a, KMOD_LCTRL, Byte(1)},
        KeyCase{"CtrlZ", SDLK_z, KMOD_RCTRL, Byte(26)},
        KeyCase{"CtrlAltQIsAltGr", SDLK_q, KMOD_LCTRL | KMOD_LALT, kNothing},
        KeyCase{"LetterComesAsText", SDLK_a, KMOD_NONE, kNothing},
        KeyCase{"ShiftedLetterComesAsText", SDLK_a, KMOD_LSHIFT, kNothing},
        KeyCase{"SpaceComesAsText", SDLK_SPACE, KMOD_NONE, kNothing},
        KeyCase{"Home", SDLK_HOME, KMOD_NONE, Extended(71)},
        KeyCase{"Up", SDLK_UP, KMOD_NONE, Extended(72)},
        KeyCase{"PageUp", SDLK_PAGEUP, KMOD_NONE, Extended(73)},
        KeyCase{"Left", SDLK_LEFT, KMOD_NONE, Extended(75)},
        KeyCase{"Right", SDLK_RIGHT, KMOD_NONE, Extended(77)},
        KeyCase{"End", SDLK_END, KMOD_NONE, Extended(79)},
        KeyCase{"Down", SDLK_DOWN, KMOD_NONE, Extended(80)},
        KeyCase{"PageDown", SDLK_PAGEDOWN, KMOD_NONE, Extended(81)},
        KeyCase{"Insert", SDLK_INSERT, KMOD_NONE, Extended(82)},
        KeyCase{"Delete", SDLK_DELETE, KMOD_NONE, Extended(83)},
        KeyCase{"F1", SDLK_F1, KMOD_NONE, Extended(59)},
        KeyCase{"F10", SDLK_F10, KMOD_NONE, Extended(68)},
        KeyCase{"F11", SDLK_F11, KMOD_NONE, Extended(133)},
        KeyCase{"F12", SDLK_F12, KMOD_NONE, Extended(134)},
        KeyCase{"KeypadHomeWithoutNumLock", SDLK_KP_7, KMOD_NONE, Extended(71)},
        KeyCase{"KeypadDeleteWithoutNumLock", SDLK_KP_PERIOD, KMOD_NONE, Extended(83)},
        KeyCase{"KeypadDigitWithNumLockComesAsText", SDLK_KP_7, KMOD_NUM, kNothing},
        KeyCase{"LeftShift", SDLK_LSHIFT, KMOD_LSHIFT, kModifier},
        KeyCase{"RightShift", SDLK_RSHIFT, KMOD_RSHIFT, kModifier},
        KeyCase{"LeftCtrl", SDLK_LCTRL, KMOD_LCTRL, kModifier},
        KeyCase{"RightCtrl", SDLK_RCTRL, KMOD_RCTRL, kModifier},
        KeyCase{"LeftAlt", SDLK_LALT, KMOD_LALT, kModifier},
        KeyCase{"RightAlt", SDLK_RALT, KMOD_RALT, kModifier},
        KeyCase{"AltGr", SDLK_MODE, KMOD_MODE, kModifier},
        KeyCase{"CapsLock", SDLK_CAPSLOCK, KMOD_NONE, Extended(58)},
        KeyCase{"CapsLockWhenOn", SDLK_CAPSLOCK, KMOD_CAPS, Extended(58)},
        KeyCase{"NumLock", SDLK_NUMLOCKCLEAR, KMOD_NUM, Extended(69)},
        KeyCase{"ScrollLock", SDLK_SCROLLLOCK, KMOD_NONE, Extended(70)},
        KeyCase{"LeftWindows", SDLK_LGUI, KMOD_LGUI, Extended(91)},
        KeyCase{"RightWindows", SDLK_RGUI, KMOD_RGUI, Extended(92)},
        KeyCase{"Menu", SDLK_APPLICATION, KMOD_NONE, Extended(93)},
        KeyCase{"MenuOfOtherKeyboards", SDLK_MENU, KMOD_NONE, Extended(93)},
        KeyCase{"PrintScreen", SDLK_PRINTSCREEN, KMOD_NONE, Extended(55)},
        KeyCase{"AltPrintScreen", SDLK_PRINTSCREEN, KMOD_LALT, Extended(55)},
        KeyCase{"Pause", SDLK_PAUSE, KMOD_NONE, Extended(69)},
        KeyCase{"CtrlPauseIsBreak", SDLK_PAUSE, KMOD_LCTRL, Extended(69)},
        KeyCase{"F13", SDLK_F13, KMOD_NONE, Extended(100)},
        KeyCase{"F23", SDLK_F23, KMOD_NONE, Extended(110)},
        KeyCase{"F24", SDLK_F24, KMOD_NONE, Extended(118)}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Each character becomes one byte: U+0151 gives 0xF5, and a two-character text gives two keys.
// U+4E2D, which has no byte in the code page, gives '?'.
TEST(TextInput, GivesOneKeyPerCodePage1250Byte)
{
    using Keys = std::vector<std::string>;
    EXPECT_EQ(MapTextInput("a"), Keys{"a"});
    EXPECT_EQ(MapTextInput("\u0151"), Keys{"\xF5"});
    EXPECT_EQ(MapTextInput("\u00E1\u0171"), (Keys{"\xE1", "\xFB"}));
    EXPECT_EQ(MapTextInput("\u4E2D"), Keys{"?"});
}

}  // namespace
