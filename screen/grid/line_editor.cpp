/*
 * Keeps a typed entry valid after every key: each byte is appended, checked against the target's
 * rules and removed again if the entry would break them, so a refused key leaves no echo. Key
 * reports through a Change what was erased or added, for the caller to mirror on the screen. Text
 * entries are either quoted or free of commas; integer entries are decimal within the 16-bit
 * signed range, or &H and &O forms of up to 16 bits. TextValue and IntegerValue convert the entry
 * as it stands.
 */
#include "line_editor.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kEnter = 13;
constexpr char kQuote = '"';
constexpr std::size_t kTabWidth = 8;
constexpr int kLargestInteger = 32767;
constexpr unsigned kLargestRadixValue = 0xFFFF;

// Bytes that move the cursor or ring the bell on the screen: never part of
// an entry.
bool IsNeverAdded(char byte)
{
    // These are bell, line feed, home, clear screen and the four cursor moves, the control bytes
    // the text grid acts on; Backspace, Tab and Enter are dealt with before this check.
    const auto b = static_cast<unsigned char>(byte);
    return b == 7 || b == 10 || b == 11 || b == 12 || (b >= 28 && b <= 31);
}

int RadixDigit(char c, int radix)
{
    // 99 marks a character outside 0-9 and A-F, so every radix refuses it; for radix 8 the digit
    // '8' gives 8, which is not below 8, and is refused too.
    int value = 99;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < radix ? value : -1;
}

int RadixOf(char kind)
{
    // The byte after & picks the base; any other byte gives 0, which means the entry is not a
    // radix entry.
    if (kind == 'h' || kind == 'H') {
        return 16;
    }
    if (kind == 'o' || kind == 'O') {
        return 8;
    }
    return 0;
}

// &H and &O with digits up to 16 bits, or the entry is not one.
std::optional<unsigned> RadixIntegerValue(const std::string& entry)
{
    // A lone & counts as 0 so it can start an entry; &H with no digits yet also counts as 0, since
    // the loop then does not run.
    if (entry.size() == 1) {
        return 0u;
    }
    const int radix = RadixOf(entry[1]);
    if (radix == 0) {
        return std::nullopt;
    }
    unsigned total = 0;
    for (std::size_t i = 2; i < entry.size(); ++i) {
        const int digit = RadixDigit(entry[i], radix);
        if (digit < 0) {
            return std::nullopt;
        }
        total = total * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        // Checked after each digit, so &HFFFF passes while &H10000 fails on its fifth digit (total
        // 65536).
        if (total > kLargestRadixValue) {
            return std::nullopt;
        }
    }
    return total;
}

// An optional minus and decimal digits without a leading zero, in range, or
// the entry is not one. A lone minus counts as 0.
std::optional<int> DecimalIntegerValue(const std::string& entry)
{
    const bool negative = !entry.empty() && entry[0] == '-';
    const std::string digits = entry.substr(negative ? 1 : 0);
    if (digits.empty()) {
        return 0;
    }
    const bool allDigits =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The five-digit cap keeps stoi from overflowing; "05" is refused but "0" is accepted.
    if (!allDigits || (digits.size() > 1 && digits[0] == '0') || digits.size() > 5) {
        return std::nullopt;
    }
    const int magnitude = std::stoi(digits);
    // The negative side reaches one further: -32768 passes, 32768 does not.
    if (magnitude > kLargestInteger + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

bool IsRadixEntry(const std::string& entry)
{
    return !entry.empty() && entry[0] == '&';
}

bool ValidText(const std::string& entry)
{
    if (!entry.empty() && entry[0] == kQuote) {
        const auto closing = entry.find(kQuote, 1);
        // After an opening quote commas are allowed; a closing quote is accepted only as the last
        // byte, so nothing can follow it.
        return closing == std::string::npos || closing == entry.size() - 1;
    }
    return entry.find(',') == std::string::npos;
}

}  // namespace

LineEditor::LineEditor(EntryTarget target) : target_(target) {}

LineEditor::Change LineEditor::Key(const std::string& key)
{
    // Two-byte extended keys, and any key after Enter, change nothing.
    if (finished_ || key.size() != 1) {
        return {};
    }
    const char byte = key[0];
    if (byte == kEnter) {
        finished_ = true;
        return {};
    }
    if (byte == kBackspace) {
        if (entry_.empty()) {
            return {};
        }
        entry_.pop_back();
        return {1, {}};
    }
    if (byte == kTab) {
        // Pads to the next multiple of 8: a 3-byte entry gets 5 spaces, an 8-byte one gets 8. Add
        // stops at the first refused space, so an integer entry takes none.
        const std::size_t stop = (entry_.size() / kTabWidth + 1) * kTabWidth;
        return Add(std::string(stop - entry_.size(), ' '));
    }
    if (IsNeverAdded(byte)) {
        return {};
    }
    return Add(std::string(1, byte));
}

LineEditor::Change LineEditor::Add(const std::string& bytes)
{
    Change change;
    for (char byte : bytes) {
        // Stops at the first refused byte, so added holds only the bytes that went in.
        if (!AddByte(byte)) {
            break;
        }
        change.added += byte;
    }
    return change;
}

// A byte that would make the entry invalid is taken back at once.
bool LineEditor::AddByte(char byte)
{
    // At kMaxLength further bytes are refused before any validity check.
    if (entry_.size() >= kMaxLength) {
        return false;
    }
    entry_ += byte;
    if (!Valid()) {
        entry_.pop_back();
        return false;
    }
    return true;
}

bool LineEditor::Valid() const
{
    if (target_ == EntryTarget::Text) {
        return ValidText(entry_);
    }
    return IsRadixEntry(entry_) ? RadixIntegerValue(entry_).has_value()
                                : DecimalIntegerValue(entry_).has_value();
}

bool LineEditor::Finished() const { return finished_; }

const std::string& LineEditor::Entry() const { return entry_; }

std::string LineEditor::TextValue() const
{
    if (entry_.empty() || entry_[0] != kQuote) {
        return entry_;
    }
    const auto closing = entry_.find(kQuote, 1);
    // Drops the opening quote and the closing one when present: "ab" with or without its closing
    // quote gives ab.
    return entry_.substr(1, closing == std::string::npos ? std::string::npos : closing - 1);
}

std::int16_t LineEditor::IntegerValue() const
{
    // The entry is kept valid key by key, so it always has a value.
    if (IsRadixEntry(entry_)) {
        // Values above 32767 wrap when narrowed to 16 bits, so &HFFFF gives -1.
        return static_cast<std::int16_t>(RadixIntegerValue(entry_).value_or(0));
    }
    return static_cast<std::int16_t>(DecimalIntegerValue(entry_).value_or(0));
}
