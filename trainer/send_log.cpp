/*
 * Appends one block per pass to the log under file number 1: OpenSendLog writes the header,
 * LogCharacter one key at a time with no line end, and CloseSendLog or InterruptSendLog writes the
 * closing lines and closes the file. LogCharacter rewrites passKeys entries in place, so each
 * entry must be keyed first.
 */
#include "send_log.h"

#include <array>
#include <initializer_list>
#include <source_location>
#include <string_view>

#include "program_title.h"
#include "text_choice.h"

namespace {

constexpr int kLogFile = 1;
constexpr std::string_view kLogName = "dodadorur.log";
// The separator under the title and at the end of every finished block.
const Text kEqualsLine(111, '=');
// Seven pairs of stars, one more blank, then nineteen pairs: 79 bytes.
constexpr std::string_view kStarRun =
    " ** ** ** ** ** ** **  ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** **";
constexpr std::string_view kInterrupted = "**  Megszakitva  **";

struct LogForm {
    std::string_view from;
    std::string_view to;
};

constexpr std::array<LogForm, 11> kLogForms{{
    {"*", "[SK]"},
    {"!", "[SN]"},
    {"\xA7", "[COM]"},
    {"\xE1", "\xC1"},
    {"\xE9", "\xC9"},
    {"\xF3", "\xD3"},
    {"\xF5", "\xD5"},
    {"\xF6", "\xD6"},
    {"\xFA", "\xDA"},
    {"\xFB", "\xDB"},
    {"\xFC", "\xDC"},
}};

// Each call is one line of the log: one step, so a failing write skips only
// the rest of its own line. An error names the line of the caller.
void WriteLine(std::initializer_list<FileItem> items,
               std::source_location where = std::source_location::current())
{
    PrintToFile(kLogFile, items, LineEnd::Yes, where);
}

// Only a whole-entry match changes an entry, and the first match wins; an entry such as "A" with
// no form here stays as it is.
void ToLogForm(Text& entry)
{
    for (const LogForm& form : kLogForms) {
        if (entry == form.from) {
            entry = form.to;
            return;
        }
    }
}

}  // namespace

void OpenSendLog(TrainerState& state)
{
    NoteSourceLetter(state);
    AppendOpen(Text(kLogName), kLogFile);
    const Text date = DateText();
    const Text time = TimeText();
    WriteLine({});
    WriteLine({Text(kProgramTitle)});
    WriteLine({kEqualsLine});
    WriteLine({});
    WriteLine({"Opened at ", time, " on ", date, " -- Mode:", state.modeKey, " Text:", state.sourceLetter,
               " Screen:", state.echoMode, " WPM=", state.wpm, "  f=", static_cast<int>(state.toneHz), "Hz",
               "  Bc id\xF5=", state.beaconSeconds, "sec"});
    WriteLine({});
}

void LogCharacter(TrainerState& state)
{
    Text& entry = state.passKeys[state.passIndex];
    // A line break is written as CR LF by itself, since this file write adds no line end; the
    // entry stays "\r".
    if (entry == "\r") {
        PrintToFile(kLogFile, {Text("\r\n")});
        return;
    }
    ToLogForm(entry);
    PrintToFile(kLogFile, {entry});
}

void CloseSendLog()
{
    const Text date = DateText();
    const Text time = TimeText();
    WriteLine({});
    WriteLine({});
    WriteLine({"Closed at ", time, " on ", date, Text(kStarRun)});
    WriteLine({kEqualsLine});
    WriteLine({});
    CloseFile(kLogFile);
}

// Unlike the footer, the interruption block carries no date, time or separator line.
void InterruptSendLog()
{
    WriteLine({});
    WriteLine({});
    WriteLine({Text(kInterrupted)});
    WriteLine({});
    CloseFile(kLogFile);
}
