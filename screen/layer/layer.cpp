#include "layer.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// One program runs at a time in a process; its window, service and logic
// threads all reach the same layer.
std::atomic<Layer*> installedLayer{nullptr};

}  // namespace

Layer& TheLayer()
{
    Layer* layer = installedLayer.load();
    if (layer == nullptr) {
        std::fputs("text screen used before the program started\n", stderr);
        std::abort();
    }
    return *layer;
}

void InstallLayer(Layer* layer)
{
    installedLayer.store(layer);
}
