#include "program_start.h"
#include "veda.h"

int main(int argc, char** argv)
{
    return ProgramStart(argc, argv, ProgramOptions{.needsAudio = false}, RunVeda);
}
