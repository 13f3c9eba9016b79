// Every input that ever made a loader of outside files fail (found by the
// fuzz targets or by hand) stays in tests/fuzz/regressions and is tried
// again here on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "hostile_input.h"
#include "temp_folder.h"

namespace {

// The folder named by KOPZENIT_FUZZ_REGRESSIONS, with one subfolder per loader.
const std::filesystem::path kRegressions = KOPZENIT_FUZZ_REGRESSIONS;

struct KeptInput {
    std::string kind;   // the folder: image, font or clipboard
    std::filesystem::path path;
};

// Collects every file in the image, font and clipboard subfolders, skipping any subfolder that
// does not exist. It sorts them by path, so each run lists the tests in the same order under the
// same names.
std::vector<KeptInput> KeptInputs()
{
    std::vector<KeptInput> inputs;
    for (const char* kind : {"image", "font", "clipboard"}) {
        if (!std::filesystem::is_directory(kRegressions / kind)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(kRegressions / kind)) {
            inputs.push_back(KeptInput{kind, entry.path()});
        }
    }
    std::sort(inputs.begin(), inputs.end(), [](const KeptInput& a, const KeptInput& b) { return a.path < b.path; });
    return inputs;
}

std::string TestName(const testing::TestParamInfo<KeptInput>& info)
{
    std::string name = info.param.kind + "_" + info.param.path.filename().string();
    // googletest names allow only letters, digits and underscores, so every other character of
    // kind_filename becomes an underscore.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class KeptFuzzInput : public testing::TestWithParam<KeptInput> {};

TEST_P(KeptFuzzInput, EndsAsTheLoaderPromises)
{
    const std::string bytes = FileBytes(GetParam().path);
    ASSERT_FALSE(bytes.empty()) << GetParam().path;
    const std::string& kind = GetParam().kind;
    // Each kind goes to its own hostile_input check. An empty result is a pass; any other text is
    // shown in the failure message.
    const std::string fault = kind == "image" ? hostile_input::ImageFault(bytes)
        : kind == "font"                      ? hostile_input::FontFault(bytes)
                                              : hostile_input::ClipboardFault(bytes);
    EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(Regressions, KeptFuzzInput, testing::ValuesIn(KeptInputs()), TestName);

TEST(KeptFuzzInputs, AreThere)
{
    // With no kept files the parameterised suite would have no tests to run, so at least 12 are
    // required.
    EXPECT_GE(KeptInputs().size(), 12u);
}

}  // namespace
