// The image operations: window icons come from image files.
#include "layer.h"
#include "screen.h"

int LoadImageFile(const Text& path, int mode)
{
    // Every image is loaded as 32-bit colour, the one mode the programs use.
    (void)mode;
    return TheLayer().images.Load(path);
}

void SetWindowIcon(int imageHandle)
{
    TheLayer().backend.SetWindowIcon(imageHandle);
}

void ReleaseImage(int imageHandle)
{
    TheLayer().images.Release(imageHandle);
}
