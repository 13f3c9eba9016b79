// The state behind the operations of screen.h: one per program run.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "backend.h"
#include "file_table.h"
#include "font_bank.h"
#include "image_bank.h"
#include "key_buffer.h"
#include "text_grid.h"
#include "tone_queue.h"

struct Layer {
    explicit Layer(Backend& machine) : backend(machine) {}

    Backend& backend;

    // The grid is written by the logic thread and read by the frame builder.
    std::mutex gridMutex;
    TextGrid grid;
    int screenFont = FontBank::kBuiltIn;

    KeyBuffer keys;
    ToneQueue tones;
    FileTable files;
    FontBank fonts;
    ImageBank images;

    std::optional<std::int64_t> loopRateMark;   // LimitLoopRate
};

// The layer of this run. InstallLayer(nullptr) removes it.
Layer& TheLayer();
void InstallLayer(Layer* layer);

// Tells the backend, once the grid's lock is let go, when the grid changed
// meanwhile. The logic thread alone writes the grid, so it reads the
// version without the lock.
class GridChangeWatch {
public:
    explicit GridChangeWatch(Layer& layer) : layer_(layer), before_(layer.grid.Version()) {}
    ~GridChangeWatch()
    {
        if (layer_.grid.Version() != before_) {
            layer_.backend.GridChanged();
        }
    }
    GridChangeWatch(const GridChangeWatch&) = delete;
    GridChangeWatch& operator=(const GridChangeWatch&) = delete;

private:
    Layer& layer_;
    std::uint64_t before_;
};

// Runs an action on the grid of this run under the grid's lock.
template <class Action>
decltype(auto) WithGrid(Action&& action)
{
    Layer& layer = TheLayer();
    const GridChangeWatch watch(layer);
    std::lock_guard lock(layer.gridMutex);
    return action(layer.grid);
}
