// The clipboard and other programs: the machine's business.
#include "layer.h"
#include "screen.h"

Text GetClipboardText(ClipboardWait wait)
{
    // Each clipboard and command call here forwards to the layer's backend unchanged; the waiting
    // and the running of commands are the backend's concern.
    return TheLayer().backend.GetClipboardText(wait);
}

void SetClipboardText(const Text& text)
{
    TheLayer().backend.SetClipboardText(text);
}

void StartCommand(const Text& commandLine)
{
    TheLayer().backend.StartCommand(commandLine);
}

void RunCommandAndWait(const Text& commandLine)
{
    TheLayer().backend.RunCommandAndWait(commandLine);
}

void StartTextEditor()
{
    TheLayer().backend.StartTextEditor();
}

void CloseTextEditor()
{
    TheLayer().backend.CloseTextEditor();
}
