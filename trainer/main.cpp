/*
 * Starts the program with audio and hands control to RunTrainer.
 */
#include "program_start.h"
#include "trainer.h"

int main(int argc, char** argv)
{
    return ProgramStart(argc, argv, ProgramOptions{.needsAudio = true}, RunTrainer);
}
