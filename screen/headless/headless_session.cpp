#include "headless.h"

HeadlessSession::HeadlessSession(std::filesystem::path workingDirectory)
    : layer_(machine_), previousDirectory_(std::filesystem::current_path())
{
    machine_.Attach(layer_);
    InstallLayer(&layer_);
    std::filesystem::current_path(workingDirectory);
}

HeadlessSession::~HeadlessSession()
{
    InstallLayer(nullptr);
    std::error_code ignored;
    std::filesystem::current_path(previousDirectory_, ignored);
}

HeadlessBackend& HeadlessSession::machine() { return machine_; }

Layer& HeadlessSession::layer() { return layer_; }

std::optional<int> HeadlessSession::Run(const std::function<void()>& logic)
{
    try {
        logic();
        // A logic that returns ends the program as EndProgram would.
        layer_.files.CloseAll();
        return 0;
    } catch (const ProgramEnded& ended) {
        return ended.exitCode;
    } catch (const ScriptUsedUp&) {
        return std::nullopt;
    }
}

// A headless run has no frame builder: the grid is only touched on this
// thread, so it is read without its lock.
Text HeadlessSession::RowText(int row) const
{
    const TextGrid& grid = layer_.grid;
    Text text;
    for (int column = 1; column <= grid.Columns(); ++column) {
        text += static_cast<char>(grid.At(row, column).byte);
    }
    return text;
}
