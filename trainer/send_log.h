// The send log, "dodadorur.log": every pass appends one block to it, a header
// with the time and the settings, the sent characters, and a footer or, when
// Esc stopped the pass, an interruption block. Code page 1250, CR LF.
//
// The log has no error handling of its own: a failing open or write is
// reported by the layer, and after Yes the next step goes on (a log that did
// not open reports each later step of the pass as a bad file number).
#pragma once

#include "trainer_state.h"

// Sets sourceLetter, opens the log for appending and writes the header.
void OpenSendLog(TrainerState& state);
// Writes passKeys[passIndex] in its log form and leaves that form there:
// capitals with their accents, the tokens for "*", "!" and "§", CR LF for a
// line break.
void LogCharacter(TrainerState& state);
// Writes the footer and closes the log.
void CloseSendLog();
// Writes the interruption block and closes the log.
void InterruptSendLog();
