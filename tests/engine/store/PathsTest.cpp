/*
 * Checks which folders are used for persistent data, cache and state, given the home argument and
 * the environment. Each case lists its inputs and the three expected folders, relative to a
 * temporary base. The fixture moves absolute inputs under that base, sets the variables, calls
 * Configure and only then asks for the folders.
 */
#include "engine/store/Paths.h"
#include "tests/engine/store/ScopedEnv.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Env = std::optional<std::string>;

struct PathsCase {
    const char* name;
    std::optional<std::string> home;  // the --home argument, relative to the test folder
    // No value means the variable is unset; an empty string means it is set but empty. The cases
    // use both.
    Env zorvaneHome, xdgData, xdgCache, xdgState;
    const char* persistent;  // expected, relative to the test folder
    const char* cache;
    const char* state;
};

void PrintTo(const PathsCase& c, std::ostream* out) {
    *out << c.name;
}

class PathsTest : public testing::TestWithParam<PathsCase> {
  protected:
    // Values starting with '/' are made absolute under the test folder.
    Env Under(const Env& value) const {
        // "/xd" becomes <base>/xd. The slash is dropped because joining an absolute path would
        // replace the base. "relative" and "" pass through unchanged.
        return value && value->starts_with('/') ? Env((base.Path() / value->substr(1)).string())
                                                : value;
    }
    void Set(const char* name, const Env& value) {
        env.push_back(std::make_unique<zvtest::ScopedEnv>(name, Under(value)));
    }

    zvtest::TestHome base;
    // Declared after base and so destroyed first: the old environment is back before the folder
    // goes.
    std::vector<std::unique_ptr<zvtest::ScopedEnv>> env;
};

TEST_P(PathsTest, FoldersFollowHomeThenZorvaneHomeThenXdg) {
    const PathsCase& c = GetParam();
    // The default folders derive from HOME, so it too must point into the base.
    Set("HOME", "/user");
    Set("ZORVANE_HOME", c.zorvaneHome);
    Set("XDG_DATA_HOME", c.xdgData);
    Set("XDG_CACHE_HOME", c.xdgCache);
    Set("XDG_STATE_HOME", c.xdgState);
    engine::Paths::Configure(c.home ? std::optional<fs::path>(*Under(c.home)) : std::nullopt);

    const fs::path persistent = base.Path() / c.persistent;
    // Has to come before PersistentDir, which creates the folder.
    EXPECT_FALSE(fs::exists(persistent));
    EXPECT_EQ(engine::Paths::PersistentDir(), persistent);
    EXPECT_TRUE(fs::is_directory(persistent));  // created on first use
    EXPECT_EQ(engine::Paths::CacheDir(), base.Path() / c.cache);
    EXPECT_EQ(engine::Paths::StateDir(), base.Path() / c.state);
}

// Values follow the field order of PathsCase. In the last case the data variable is relative and
// the cache variable empty; both are passed over, so data ends up in user/.local/share/zorvane.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathsTest,
    testing::Values(PathsCase{"HomeArgumentWins", "/h", "/z", "/xd", "/xc", "/xs", "h/data",
                              "h/cache", "h/state"},
                    PathsCase{"ZorvaneHome", std::nullopt, "/z", "/xd", "/xc", "/xs", "z/data",
                              "z/cache", "z/state"},
                    PathsCase{"EmptyHomeArgumentReadsZorvaneHome", "", "/z", std::nullopt,
                              std::nullopt, std::nullopt, "z/data", "z/cache", "z/state"},
                    PathsCase{"XdgVariables", std::nullopt, std::nullopt, "/xd", "/xc", "/xs",
                              "xd/zorvane", "xc/zorvane", "xs/zorvane"},
                    PathsCase{"EmptyZorvaneHomeAndBadXdgFallBackToDefaults", std::nullopt, "",
                              "relative", "", std::nullopt, "user/.local/share/zorvane",
                              "user/.cache/zorvane", "user/.local/state/zorvane"}),
    [](const testing::TestParamInfo<PathsCase>& info) { return std::string(info.param.name); });

// A relative home cannot be made absolute when the working folder is gone; it is kept as given.
TEST(PathsHome, RelativeHomeUnderAVanishedWorkingFolderDoesNotThrow) {
    zvtest::TestHome base;
    const fs::path before = fs::current_path();
    const fs::path gone = base.Path() / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    EXPECT_NO_THROW(engine::Paths::Configure(fs::path("home")));
    // Later tests need a working folder that exists, and an absolute home in place of the relative
    // one.
    fs::current_path(before);
    engine::Paths::Configure(base.Path());
}

}  // namespace
